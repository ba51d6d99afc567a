/*
 * Checks the parts that the programs share: numbers turned into text and back, the reader and
 * writer of item files, frames, error boxes, answer boxes, dialogues and menus. The first tests
 * call functions directly; the later ones mostly run a whole program in a Suite, send keys and
 * clicks, and read the resulting picture. Text cells are given as row and column, pixels as x and
 * y. A click can carry the number of the dialogue it was made for, which tells a fresh click from
 * a stale one.
 */
#include <random>

#include "kit/error_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/program.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

TEST(Numbers, TextHasASignPlaceAndSevenDigits) {
    // Seven digits are kept, with at most seven places after the point: 1e-7 still fits as
    // .0000001, while .01234567 would need eight and becomes 1.234567E-02. 1234568.5 lies midway
    // between two seven-digit numbers and goes to the even one, 1234568.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {0, " 0"},
             {-0.F, " 0"},
             {10, " 10"},
             {-2, "-2"},
             {.5F, " .5"},
             {-.05F, "-.05"},
             {12.25F, " 12.25"},
             {1 / 3.F, " .3333333"},
             {.99999997F, " .9999999"},
             {9999999, " 9999999"},
             {1e7F, " 1E+07"},
             {12345678, " 1.234568E+07"},
             {1e-7F, " .0000001"},
             {1e-8F, " 1E-08"},
             {.01234567F, " 1.234567E-02"},
             {1234568.5F, " 1234568"},
             {-1e30F, "-1E+30"},
         }) {
        EXPECT_EQ(NumberText(value), text);
    }
    EXPECT_EQ(ErrorOf([] { NumberText(HUGE_VAL); }), Error::Overflow);
}

TEST(Numbers, AnyValueIsRoundedAsTheCLibraryRoundsIt) {
    std::mt19937 random(1);
    for (int i = 0; i < 50000; ++i) {
        // Random bit patterns reach tiny and huge floats alike, and the fixed seed makes a failure
        // repeatable. Infinities and NaN have no digits to compare and are skipped.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        std::array<char, 32> expected{};
        std::snprintf(expected.data(), expected.size(), "%.6e", value);
        // Both texts are read back before comparing, because the notation differs: 1E+07 on one
        // side, 1.000000e+07 on the other. The format %.6e gives one digit before the point and
        // six after, the same seven digits.
        ASSERT_EQ(std::stod(NumberText(value)), std::stod(expected.data()));
    }
}

TEST(Numbers, AnswerCountsAsFarAsItIsANumber) {
    // Reading stops at the first character that cannot continue the number: 0x10 counts as its 0,
    // 1.2.3 as 1.2, and 3e as 3 since no exponent follows. Too small a value becomes 0, but one
    // beyond the range of float, like -1E39, is an error.
    for (const auto& [text, value] : std::vector<std::pair<std::string, float>>{{"", 0},
                                                                                {"abc", 0},
                                                                                {"-", 0},
                                                                                {"inf", 0},
                                                                                {"nan", 0},
                                                                                {"--5", 0},
                                                                                {"0x10", 0},
                                                                                {"1E-99", 0},
                                                                                {" 12ab", 12},
                                                                                {"+7", 7},
                                                                                {"-.5", -.5F},
                                                                                {"1e2", 100},
                                                                                {"3e", 3},
                                                                                {"1.2.3", 1.2F}}) {
        EXPECT_EQ(NumberValue(text), value) << text;
    }
    EXPECT_EQ(ErrorOf([] { NumberValue("-1E39"); }), Error::Overflow);
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    EXPECT_THAT((std::array{Rounded(24.5), Rounded(25.5), Rounded(-.5), Rounded(8.51)}), ElementsAre(24, 26, 0, 9));
}

TEST(TextFiles, ItemsEndAtBlanksCommasAndEitherLineEnd) {
    // Blanks before an item are dropped, those after an unquoted text are kept. The blank and line
    // end after a closing quote go with that item, so the empty text comes from the empty line
    // alone. A quote left open ends with its line.
    TextReader file(" 1 2,3\r\n  some text ,\"a,b\" \n\r\n\"open\nlast");
    EXPECT_THAT((std::array{file.Number(), file.Number(), file.Number()}), ElementsAre(1, 2, 3));
    EXPECT_THAT((std::array{file.Text(), file.Text(), file.Text(), file.Text(), file.Text()}),
                ElementsAre("some text ", "a,b", "", "open", "last"));
    EXPECT_EQ(ErrorOf([&] { file.Text(); }), Error::InputPastEnd);
}

TEST(TextFiles, NoTextEverShiftsTheRestOfItsFile) {
    for (const std::string text : {"a,b", "\"quoted", "  \"", "two\r\nlines", "\",\"", ""}) {
        TextWriter written;
        written.Items(text, 7);
        TextReader read(written.bytes());
        // The text itself is not compared; what counts is that the 7 behind it is still the next
        // item, whatever quotes or line breaks the text held.
        read.Text();
        EXPECT_EQ(read.Number(), 7) << text;
        EXPECT_TRUE(read.AtEnd());
    }
}

TEST(Frames, BevelIsRaisedOutsideAndSunkenInside) {
    Canvas canvas;
    DrawBevelFrame(canvas.screen, {1, 1, 7, 6});
    std::string seen;
    for (int y = 1; y <= 7; ++y, seen += ' ') {
        // The colour number picks the letter: 7 is g, 8 is d, 15 is W and the rest show as dots.
        for (int x = 1; x <= 8; ++x) seen += ".......gd......W"[static_cast<int>(canvas.PixelAt({x, y}))];
    }
    EXPECT_EQ(seen, "gWWWWWWd WgWWWWdd WWgddWdd WWd..Wdd WWWWWgdd Wdddddgd dddddddg ");
}

TEST(ErrorBox, EachProgramHasItsOwnLines) {
    using enum Program;
    // Numbers 5, 9 and 72 stand here under two programs with different texts, so the line has to
    // be chosen by program and number together.
    for (const auto& [program, number, line2] : std::vector<std::tuple<Program, int, std::string>>{
             {Editor, 5, "Exit And Reset Path Or Comspec"},
             {Compiler, 5, "Record The Number And Contact Author"},
             {Editor, 9, "Record The Number And Contact Author"},
             {Compiler, 9, "Valid Object Numbers Are 1 To 50"},
             {HelpViewer, 11, "Internal Problem. Contact Quarnby"},
             {HelpViewer, 72, "Check Printer And Retry"},
             {Editor, 72, "Is There A Disk In The Drive ?"},
             {Editor, 27, "Record The Number And Contact Author"},
             {AnimationEditor, 64, "Enter A Valid File Name (*.SCN)"},
             {CommandLine, 55, "Probable Invalid File Name"},
             {LibraryManager, 70, "Remove The Write Protect Tab"},
             {Compiler, 65, "Record The Number And Contact Author"},
         }) {
        EXPECT_EQ(ErrorMessage(program, static_cast<Error>(number)).line2, line2) << number;
    }
}

TEST(ErrorBox, ProgramStartedByHandSaysSoAndFails) {
    for (const auto& [program, line2] : {std::pair{"lumracom", "Possible Link File Not Found"},
                                         {"lumraanm", "Enter A Valid File Name (*.SCN)"},
                                         {"lumracli", "LumraCLI To Be Called From LumraSCN"},
                                         {"lumralib", "Library To Be Called From LumraSCN"},
                                         {"lumrasel", "Colour Selector To Be Called From LumraSCN"},
                                         {"lumramat", "Material Selector To Be Called From LumraSCN"}}) {
        Suite suite;
        EXPECT_EQ(ShownError(suite.Start(program)), 53);
        EXPECT_THAT(suite.Row(14), EndsWith(line2));
        EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
        EXPECT_THAT(suite.NewFiles(), IsEmpty());

        // Up to here lum.tmp was missing, which gives 53. Now it exists but ends after one item,
        // so the program gets further and fails with 62.
        ReplaceFile("lum.tmp", " 1 \r\n");
        EXPECT_EQ(ShownError(suite.Start(program)), 62) << program;
        EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
    }
}

TEST(ErrorBox, LackOfMemoryIsErrorSevenAndTheProgramGoesOn) {
    enum class Next { Greedy, End };
    const auto console = std::make_unique<Console>();
    console->events.Add({.key = ' '});
    Ui ui(*console);
    std::optional<Error> seen;
    const Screens<Next> screens{.first = Next::Greedy,
                                .show = [](Next) -> Next { throw std::bad_alloc(); },
                                .afterError =
                                    [&](Next, Error error) {
                                        seen = error;
                                        return Next::End;
                                    }};
    // The show function throws for whatever screen it is given, so success also proves that End
    // stops the loop without being shown. The key was queued beforehand because nothing can be
    // added while the box waits inside this call.
    EXPECT_EQ(RunScreens(ui, Program::Editor, screens), EXIT_SUCCESS);
    EXPECT_EQ(seen, static_cast<Error>(7));
    EXPECT_FALSE(console->events.HoldsKey());  // the box took it
}

TEST(ErrorBox, LinesAreCentredAndAClickAnywhereEndsTheWait) {
    Suite suite{BallScene()};
    suite.Edit().Type("wnone\r");
    EXPECT_THAT(suite.From({12, 30}), StartsWith("File Not Found Error"));
    EXPECT_THAT(suite.From({14, 24}), StartsWith("Enter A Valid File Name (*.SCN)"));
    EXPECT_THAT(suite.From({25, 29}), StartsWith("Click Button To Continue"));
    EXPECT_EQ(suite.InkAt({12, 30}), Colour::Yellow);
    EXPECT_EQ(ShownError(suite.RightClick()), 53);
    EXPECT_EQ(ShownError(suite.Click({1, 1})), 0);
    EXPECT_THAT(suite.Text(), Not(HasSubstr("Click Button")));
}

TEST(AnswerBox, RefusesWhatWouldBreakAFileAndStopsAtTheLimit) {
    Suite suite{BallScene()};
    suite.Edit().Type("w");
    EXPECT_EQ(suite.From({8, 6}).substr(0, 20), "Load Data Filename ?");
    // A quote is refused while only blanks stand before it, because the reader of item files would
    // take it for the start of a quoted item; after the a it is accepted. That leaves three
    // characters of the six allowed.
    suite.Type("\b\" \",;\n").Press(kTwoByte + 72).Type("a\"");
    EXPECT_EQ(AnswerLine(suite), " a\"---");
    EXPECT_THAT(suite.From({11, 7}), StartsWith(" ^ "));
    EXPECT_THAT(suite.From({12, 5}), StartsWith(" 3  char remaining."));
    EXPECT_EQ(AnswerLine(suite.Type("-bcdef")), " a\"-bc");
}

TEST(AnswerBox, OverlongPresetCanOnlyBeShortened) {
    Suite suite;
    // The blank leaves the start screen; x and y are refused because eight letters already exceed
    // the limit of six, hence the -2 remaining.
    suite.Start("lumrascn", "longname").Type(" xy");
    EXPECT_EQ(AnswerLine(suite), "LONGNAME");
    EXPECT_THAT(suite.From({12, 5}), StartsWith("-2  char"));
    EXPECT_EQ(AnswerLine(suite.Type("\b")), "LONGNAM-");
}

TEST(AnswerBox, KeypadTypesBothButtonsAcceptAndTheRightOneAbandons) {
    Suite suite{BallScene()};
    suite.Edit().Type("k");
    suite.Click({14, 14}).Click({20, 11}).Click({18, 8}).Click({18, 9}).Click({20, 5});
    EXPECT_THAT(suite.Send({.left = true, .right = true}).Entry(13), EndsWith("Frames( 80 )"));
    EXPECT_THAT(suite.Type("k").Click({14, 5}).RightClick().Entry(13), EndsWith("Frames( 80 )"));
    EXPECT_THAT(suite.Type("k").Click({16, 11}).Click({20, 8}).Entry(13), EndsWith("Frames( 6 )"));
}

// Clicks made during a pause would be meant for a box that is gone by the time they are read.
TEST(AnswerBox, NeverFallsBehindTheHand) {
    Suite suite{BallScene()};
    const Duration before = suite.Edit().Type("h 3\r").Paused();
    // The keypad has 1, 2, 3 in row 14 and 4, 5 in row 16, and 20, 8 enters: the clicks spell 12,
    // 34 and 5 for three boxes in a row.
    for (const TextCell key : {TextCell{14, 5}, {14, 8}, {20, 8}, {14, 11}, {16, 5}, {20, 8}, {16, 8}, {20, 8}}) {
        suite.Click(key);
    }
    EXPECT_EQ(suite.Paused(), before);
    EXPECT_THAT((std::array{suite.Entry(3), suite.Entry(4), suite.Entry(5)}),
                ElementsAre(EndsWith("( 12 )"), EndsWith("( 34 )"), EndsWith("( 5 )")));
}

// In each case something that would take the second click comes to stand under the pointer.
TEST(Dialogues, DoubleClickAndRepeatsNeverLandOnTheNextOne) {
    const auto left = [](TextCell cell) { return Event{.left = true, .pointer = Suite::MiddleOf(cell)}; };
    for (auto [keys, click, stillShown] : std::vector<std::tuple<std::string, Event, std::string>>{
             {"", left({9, 62}), "Select Item"},
             {"", left({17, 62}), "Directory Of"},
             {"f", left({7, 62}), "Edit Label 10"},
             {"f 5\r", left({3, 62}), "Set Ring Position"},
             {"f 5\r1", left({25, 62}), "Edit Label 5"},
             {"i 7\r0", left({25, 62}), "Anim Sphere"},
             {"h 6\r", left({20, 8}), "Copy Distance Y ?"},
             {"j\ri\b\b\b", left({20, 8}), "New Library Name ?"},  // asked again, with a name offered
             {"wnone", left({20, 8}), "File Not Found Error"},
             {"wnone\r", left({9, 62}), "Main Menu"},
             {"y", left({17, 62}), "Redraw Screen"},
             {"j\r", left({20, 62}), "Redraw Screen"},
             {"vglobal color\r", {.right = true}, "Colors Changed"},
         }) {
        SCOPED_TRACE(keys + " " + stillShown);
        Scene scene = FullScene();
        scene.startTable[50] = {};  // room for a copy
        Suite suite{scene};
        // The number of the dialogue on show goes into the click and stays there for all three
        // sends. The first changes the dialogue, so the two repeats carry a stale number and must
        // change nothing.
        click.dialogue = suite.Edit().Type(keys).image().dialogue;
        const std::string next = suite.Send(click).Text();
        EXPECT_THAT(next, HasSubstr(stillShown));
        EXPECT_EQ(suite.Send(click).Send(click).Text(), next);
    }
}

TEST(Dialogues, DoubleClickCountsTwiceWhereTheDialogueStays) {
    Suite suite{BallScene()};
    EXPECT_EQ(AnswerLine(suite.Edit().Type("k").DoubleClick({14, 5})), "11");
    // Two clicks on the same spot move on by two, from label 1 to label 3, because stepping
    // between labels does not start a new dialogue.
    EXPECT_THAT(suite.Type("\rf 1\r").DoubleClick({27, 62}).Entry(2), EndsWith("Edit Label 3"));
    EXPECT_THAT(suite.Type("8").DoubleClick({14, 8}).From({10, 5}), StartsWith("blue "));
}

TEST(Dialogues, MenuIsANewOneAfterItsAnswerBox) {
    Suite suite{BallScene()};
    // The click is kept with the first menu's number. After the answer the menu looks the same but
    // has a new number, so the kept click is ignored, while ClickEntry on the new picture opens
    // the box again.
    const Event held{.left = true, .pointer = Suite::MiddleOf({13, 62}), .dialogue = suite.Edit().image().dialogue};
    EXPECT_EQ(Prompt(suite.Send(held)), "Number Of Frames ?");
    EXPECT_THAT(suite.Type("\r").Send(held).Text(), Not(HasSubstr("Frames ?")));
    EXPECT_EQ(Prompt(suite.ClickEntry(13)), "Number Of Frames ?");
}

TEST(Menus, RowThatLosesDigitsToTheEdgeIsMarked) {
    Suite suite{SceneWith({Object(ObjectKind::Ring)})};
    suite.WithoutMouse().Edit().Type("i 1\r");
    // The row has room for 19 characters. With 1000 only the closing bracket falls off, which
    // needs no mark; with 10000 digits would be lost, so a > takes the last place.
    EXPECT_EQ(suite.Type("41000\r").Entry(11), "4 Min Rad End( 1000");
    EXPECT_EQ(suite.Type("410000\r").Entry(11), "4 Min Rad End( 100>");
}

TEST(Menus, WithoutAMouseKeyLettersShowAndClicksDoNothing) {
    Suite suite{BallScene()};
    EXPECT_EQ(suite.Edit().Entry(3), "   Place Floor");
    EXPECT_EQ(suite.PixelAt({494, 39}), Colour::Grey);
    EXPECT_THAT(suite.Click({3, 61}).Click({3, 64}).Text(), Not(HasSubstr("Label ?")));
    EXPECT_THAT(suite.Click({3, 63}).Text(), HasSubstr("Label ?"));

    EXPECT_EQ(suite.WithoutMouse().Edit().Entry(3), "A) Place Floor");
    EXPECT_THAT(suite.ClickEntry(3).Text(), Not(HasSubstr("Label ?")));
    // Indices count from 0 here, so 13 and 4 are row 14, column 5, where the keypad would show its
    // 1.
    EXPECT_EQ(suite.Type("a").image().characters[13][4], ' ');  // no keypad
}

}  // namespace
}  // namespace lumra::testing
