/*
 * Drives the colour and the material chooser as a user would. The Start helpers write the
 * remembered entry and the request, then start the program; the tests type or click and compare
 * the screen, the exit status and both files. The answer overwrites the request in lum.tmp, so the
 * files have to be prepared before the start and read after the end. A suite can be started again
 * within a test.
 */
#include <sys/stat.h>

#include "support/testing.h"

namespace lumra::testing {
namespace {

// The mouse switch is the fifth line of the request.
Suite& StartColours(Suite& suite, const std::string& index = " 1 \r\n", const std::string& mouse = "1") {
    ReplaceFile("selector.def", index);
    ReplaceFile("lum.tmp", ".5\n1\n9999\n100\n" + mouse + "\n");
    return suite.Start("lumrasel");
}

Suite& StartMaterials(Suite& suite, const std::string& index) {
    ReplaceFile("material.def", index);
    ReplaceFile("lum.tmp", "100\n1\n");
    return suite.Start("lumramat");
}

// Drops the blank that ends a line of the material answer. A number leads with a blank or a minus
// sign, so 0 followed by -1 reads "0-1".
std::string Answer() {
    std::string numbers;
    for (const std::string& line : LinesOf("lum.tmp")) numbers += line.substr(0, line.size() - 1);
    return numbers;
}

TEST(ColourSelector, EnterAnswersWithTheEntryShownAndRemembersIt) {
    Suite suite;
    StartColours(suite).Type("        lL");
    // Eight steps forward from entry 1 and two back, with l and L counting alike, end on entry 7,
    // and 68 - 7 = 61 remain.
    EXPECT_EQ(suite.From({10, 5}), "copper");
    EXPECT_EQ(suite.From({12, 4}), " 61  colours remaining.");
    EXPECT_EQ(suite.Type("\r").ExitStatus(), 0);
    EXPECT_EQ(ReadFile("lum.tmp"), "1.0000 \r\n0.6100 \r\n0.3200\r\n");
    EXPECT_EQ(ReadFile("selector.def"), " 7 \r\n");
}

TEST(ColourSelector, EscGivesTheRequestBack) {
    Suite suite;
    StartColours(suite).Type(" \x1b");
    EXPECT_EQ(ReadFile("lum.tmp"), " .5\r\n 1\r\n 9999\r\n");
    // Esc keeps the old request but still remembers the step from entry 1 to 2.
    EXPECT_EQ(ReadFile("selector.def"), " 2 \r\n");
}

TEST(ColourSelector, EndsOfTheListAndStrayKeysBeep) {
    Suite suite;
    EXPECT_EQ(StartColours(suite).Type("lx").Press(kF1).Beeps(), 2);
    EXPECT_EQ(StartColours(suite, "68").Type(" ").Beeps(), 1);
    EXPECT_EQ(suite.From({10, 5}), "yellow green");
}

TEST(ColourSelector, PadStepsOneEntryAClickUnlessTheMouseSwitchIsOff) {
    Suite suite;
    StartColours(suite).Click({14, 8}).Click({14, 8}).Click({14, 5}).Click({14, 6});
    EXPECT_EQ(suite.From({10, 5}), "black");
    // Four clicks but three pauses: one click misses the arrows and costs no time.
    EXPECT_EQ(suite.Paused(), 3 * std::chrono::milliseconds(200));
    suite.RightClick();
    EXPECT_THAT(ReadFile("lum.tmp"), StartsWith("0.0000 "));

    StartColours(suite, "1", "0").Click({14, 8}).RightClick();
    EXPECT_EQ(suite.From({10, 5}), "aquamarine");
    EXPECT_EQ(suite.Row(14), "");
}

TEST(ColourSelector, BadIndexStartsAtTheFirstEntry) {
    Suite suite;
    // Entries run from 1 to 68, so these lie just below, just above and far below the range.
    for (const char* index : {"0", "69", "-1E30"}) EXPECT_EQ(StartColours(suite, index).From({10, 5}), "aquamarine");
    EXPECT_EQ(ShownError(StartColours(suite, "")), 62);
    EXPECT_EQ(suite.Type(" ").From({10, 5}), "aquamarine");
    EXPECT_EQ(suite.InkAt({10, 5}), Colour::Grey);
    EXPECT_EQ(suite.Type("\r").ExitStatus(), 0);
}

TEST(ColourSelector, IndexFileThatCannotBeWrittenCostsOneBoxButNotTheChoice) {
    Suite suite;
    StartColours(suite);
    DeleteFile("selector.def");
    // A folder in the file's place makes the write fail even for root, whom file permissions would
    // not stop.
    mkdir("selector.def", 0777);
    EXPECT_NE(ShownError(suite.Type(" \r")), 0);
    EXPECT_EQ(suite.Type("  \r").ExitStatus(), 0);
    EXPECT_THAT(ReadFile("lum.tmp"), StartsWith("0.0000 "));
}

TEST(ColourSelector, AnswerThatCannotBeWrittenDoesNotTrapTheUser) {
    Suite suite;
    StartColours(suite);
    DeleteFile("lum.tmp");
    mkdir("lum.tmp", 0777);
    EXPECT_EQ(suite.Type("\r \r ").ExitStatus(), 1);
}

TEST(MaterialSelector, AnswersWithTheValuesOfItsThreeWords) {
    // A row holds the index, the keys, the name shown at the start and the joined answer. The
    // checker row needs a second Enter, which accepts the size 5.
    for (const auto& [index, keys, name, answer] : std::vector<std::array<std::string, 4>>{
             {"3", "\r", "Glass Normal Dented", " .3 .3 .3 100 .7 .7 .7 1.2 0 0 0 0 0 0 0 0 1 0 .5 5 0 0 0 0"},
             {"36", "\x1b", "Diamond Shiney Non-dented",
              " .98 .98 .98 100 .7 .7 .7 2.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
             {"48", "\r", "Woody Plasticy Non-dented", " .3 .3 .3 200 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0-1 0 0 0"},
             {"51", "\r\r", "Checker Dull Dented", " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 .5 5 0-1 5 0"},
             {"70", " \r", "Marble Plain Non-dented", " 0 0 0 100 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0-1"},
             {"71", "\r", "Glass Dull Dented", " 0 0 0 0 .7 .7 .7 1.2 0 0 0 0 0 0 0 0 1 0 .5 5 0 0 0 0"},
         }) {
        Suite suite;
        EXPECT_EQ(StartMaterials(suite, index).From({10, 5}), name);
        EXPECT_EQ(suite.Type(keys).ExitStatus(), 0);
        EXPECT_EQ(Answer(), answer);
    }
}

TEST(MaterialSelector, CheckerSizeCannotBeAbandoned) {
    Suite suite;
    StartMaterials(suite, "52").Type("\r");
    EXPECT_EQ(Prompt(suite), "Checker Size ?");
    EXPECT_THAT(suite.Type("\x1b").Row(12), HasSubstr(" 1  char remaining."));
    // The 5 of the default survives the backspace, so the added 2 makes 52.
    suite.Type("\b2\r");
    EXPECT_THAT(Answer(), EndsWith("-1 52 0"));
}

TEST(MaterialSelector, EmptyIndexFileEndsIt) {
    Suite suite;
    EXPECT_EQ(ShownError(StartMaterials(suite, "")), 62);
    // The colour chooser goes on at its first entry after the same error, but this program ends.
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
}

}  // namespace
}  // namespace lumra::testing
