/*
 * Tests the scene compiler by running it in a folder and reading the files it writes. Compiling
 * prepares the scene, the hand-over and a configuration without tracing, but starts nothing, so
 * that a test can still change files before it calls Open. Keys then choose from the menu,
 * kAllOffers accepts the questions of a compile, and Centres picks the object positions out of a
 * frame file. Frames are named after the compile name and their number, such as ball0.v.
 */
#include <sys/resource.h>

#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;

// Lines of lumracom.cfg.
constexpr int kSwitchesLine = 9;
// These numbers count from 1. A value stands on the line below its title, except the viewer
// command, which follows the auto view answer directly.
constexpr int kLibraryLine = 11;
constexpr int kVersionLine = 15;
constexpr int kAutoTraceLine = 19;
constexpr int kAutoViewLine = 21;
constexpr int kViewerLine = 22;

// Ready to compile the scene, without tracing it.
struct Compiling : Suite {
    // A lone N switches tracing off, so compiles stop once the files are written.
    explicit Compiling(const Scene& scene) : Suite(scene) {
        WriteCompilerHandOver(WorkOn(scene, false));
        ReplaceLine("lumracom.cfg", kAutoTraceLine, "N");
        ReplaceLine("lumracom.cfg", kAutoViewLine, "yes");  // only a lone Y counts
    }
    Suite& Open() { return Start("lumracom"); }
};

constexpr std::string_view kAllOffers = "\r\r\r\r\r";

// The sphere in slot 3 goes from x = 0 to 10, so each frame adds 10 / frames.
Scene MovingBall(float frames) {
    Scene scene = BallScene();
    scene.endTable[3][posX] = 10;
    scene.frameCount = frames;
    return scene;
}

Scene WithPlacedCells(Scene scene) {
    // Text that is empty or not a number counts as 0, so this cell starts at (10, 0, 0) and ends
    // at (40, 0, 0).
    scene.placedCells[2] = {"cell2", {"10", "", "junk"}, {40, 0, 0}};
    // No library here has this cell; compiling must pass over it.
    scene.placedCells[3] = {"absent", {}};
    scene.placedCells[20] = {"CELL2", {"0", "50", "0"}, {0, 50, 0}};
    return scene;
}

std::vector<std::string> Centres(const std::string& file) {
    std::vector<std::string> lines = LinesOf(file);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("   center"); });
    // Cuts the keyword and the one character after it. What remains differs with the version
    // number in the configuration: version 1 has an equals sign and a semicolon.
    for (std::string& line : lines) line.erase(0, 10);
    return lines;
}

TEST(Compiler, SingleCompileWritesOneFrameAndItsBatchFiles) {
    Compiling suite(MovingBall(4));
    suite.Open().Type("b\r").Answer("64").Answer("").Answer("y").Answer("0").Answer("11");
    EXPECT_EQ(suite.Beeps(), 2);
    // 11 is refused, and the line then offers 10. The 5 entered next is the depth that reappears
    // as -d 5 in the batch file.
    EXPECT_EQ(AnswerLine(suite), "10");
    suite.Answer("5");
    EXPECT_EQ(suite.Beeps(), 3);
    EXPECT_THAT(ReadFile("ball0.v"), HasSubstr("   angle 45 \r\n   res 64  \r\n   antialias adaptive \r\n"));
    EXPECT_EQ(ReadFile("ball0.bat"), "lumra -d 5 ball0\r\nimg2gif ball0\r\n");
    EXPECT_EQ(ReadFile("runanim.bat"), "call ball0.bat\r\n");
    // The ball has an end position, yet a single compile moves nothing, so all the steps are 0.
    EXPECT_EQ(LinesOf("move.tmp"), std::vector<std::string>(2500, " 0 "));
    EXPECT_EQ(suite.InkAt({4, 65}), Colour::White);  // the frame count is still the scene's
    EXPECT_EQ(suite.Type("z").ExitStatus(), 0);
    EXPECT_THAT(suite.NewFiles(), ElementsAre("ball.scn", "ball0.bat", "ball0.v", "runanim.bat"));
}

TEST(Compiler, AnimationUsesTheStepsAsTheFileGivesThemBack) {
    Compiling suite(MovingBall(3));
    ReplaceLine("lumracom.cfg", kVersionLine, "1");
    ReplaceLine("lumracom.cfg", kSwitchesLine, "-x");
    EXPECT_EQ(suite.Open().Row(26), "");
    // Answer("") empties the offered name, where Return alone would accept it; the files are
    // therefore called 0 to 3 without "ball".
    suite.Type("a").Answer("").Type("\r\r\r");
    EXPECT_THAT(Centres("1.v"), ElementsAre("=  3.333333 0.0 0.0;"));
    // The step 10 / 3 is read back as 3.333333, and three of those make 9.999999 and not 10.
    EXPECT_THAT(Centres("3.v"), ElementsAre("=  9.999999 0.0 0.0;"));
    EXPECT_EQ(ReadFile("3.bat"), "lumra 3\r\nimg2gif -x 3\r\n");
    EXPECT_THAT(LinesOf("runanim.bat"), ElementsAre("call 0.bat", "call 1.bat", "call 2.bat", "call 3.bat"));
    EXPECT_EQ(suite.Beeps(), 4);
}

TEST(Compiler, EscBetweenFramesStopsTheAnimation) {
    Compiling suite(MovingBall(5));
    // G switches tracing on. The keys after the Return wait in the queue while frames compile: x
    // lets the run go on, Esc ends it between ball2 and ball3.
    suite.Open().Type("ga\r\r\r\r").TypeAhead("\rxxx\x1b").Settle();
    EXPECT_THAT(suite.Row(12), HasSubstr("Program Interupted By User"));
    EXPECT_THAT(suite.From({25, 3}), StartsWith(">.Searching For Data...."));
    EXPECT_EQ(suite.From({25, 62}), "File Size> " + std::to_string(ReadFile("ball2.v").size()));
    EXPECT_THAT(suite.From({26, 3}), StartsWith(">.File ball2 Ready For Raytracing"));
    EXPECT_THAT(suite.From({17, 5}), StartsWith("Compiler Has Finished"));
    suite.Type(" ");
    EXPECT_FALSE(FindFile("ball3.v"));
    // Tracing was on, but a stopped animation must not go on to it.
    EXPECT_FALSE(FindFile("ball0.ppm"));
    // The batch file already lists all six frames, 0 to 5, because it is written before the
    // frames.
    EXPECT_EQ(LinesOf("runanim.bat").size(), 6U);
}

TEST(Compiler, FailedCheckWarnsAndLeavesWhatWasWritten) {
    Compiling suite(SceneWith({Light(), Sphere()}));
    EXPECT_THAT(suite.Open().Type("b").Type(kAllOffers).From({12, 30}), StartsWith("No View Set In World"));
    // Without a view point the check fails before the frame file is created; the zero radius below
    // is found only after the light has been written.
    EXPECT_FALSE(FindFile("ball0.v"));
    WriteScene("ball", SceneWith({Light(), Sphere({}, 0), ViewPoint()}));
    EXPECT_THAT(suite.Open().Type("b").Type(kAllOffers).Row(14), HasSubstr("Radius Must Not Be Zero"));
    EXPECT_THAT(ReadFile("ball0.v"), EndsWith("   color 01 01 01 \r\n}\r\n"));
    EXPECT_EQ(suite.Beeps(), 1);
}

TEST(Compiler, PlacedCellsStandAtTheirMovingOffsetsWhileTheLibraryIsOn) {
    Compiling suite(WithPlacedCells(MovingBall(3)));
    WriteLibrary("parts", CellsOf(2, SceneWith({Sphere({1, 2, 3})}).startTable));
    // D asks for a library only while the library is on, so here b starts the compile at once, and
    // only the ball appears.
    suite.Open().Type("db").Type(kAllOffers);
    EXPECT_EQ(Centres("ball0.v").size(), 1U);
    suite.Type("cd").Answer("Parts").Type("a").Type(kAllOffers);
    // The file puts Z before Y: the cell's sphere at (1, 2, 3), moved by 10 in X, reads 11 3 2.
    EXPECT_THAT(Centres("ball0.v"), ElementsAre("0.0 0.0 0.0 ", " 11  3  2 ", " 1  3  52 "));
    // Frame 2 of 3 is two thirds of the way from 10 to 40, which is 30, plus the sphere's own 1.
    // The second cell starts and ends at 50 and stays.
    EXPECT_THAT(Centres("ball2.v"), ElementsAre(" 6.666666 0.0 0.0 ", " 31  3  2 ", " 1  3  52 "));
    suite.Type("\x1b");
    EXPECT_EQ(ReadFile("library.def"), "Parts\r\n");
}

TEST(Compiler, HoweverALibraryPassEndsTheNextCompileHasTheScenesOwnObjects) {
    Compiling suite(WithPlacedCells(BallScene()));
    suite.Open().Type("b").Type(kAllOffers);
    // Taken with the library off, as the measure for the last compile, which must show nothing
    // left over from the failed passes.
    const std::string own = ReadFile("ball0.v");
    WriteLibrary("lumrascn", CellsOf(2, SceneWith({Sphere({}, 0)}).startTable));
    EXPECT_THAT(suite.Type("cb").Type(kAllOffers).Row(12), HasSubstr("Sphere Radius = 0 Error"));
    EXPECT_THAT(suite.Row(26), HasSubstr(">.Starting Cell :- CELL2"));
    KeepLines("lumrascn.lib", 3000);
    EXPECT_EQ(ShownError(suite.Type(" b").Type(kAllOffers)), 62);
    EXPECT_EQ(suite.Type(" ").InkAt({2, 64}), Colour::Grey);
    // Removed so that the comparison cannot read the file of an earlier compile.
    DeleteFile("ball0.v");
    suite.Type("cb").Type(kAllOffers);
    EXPECT_EQ(ReadFile("ball0.v"), own);

    DeleteFile("lumrascn.lib");
    EXPECT_EQ(ShownError(suite.Type("cb").Type(kAllOffers)), 53);
    // A library that is missing altogether ends the program, unlike the damaged one above.
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
}

TEST(Compiler, LinkFileMustBeWholeAndInTheFolder) {
    // The last name leads to the same file by way of another folder and is refused for its form
    // alone. The scene's own object is written in each case, whatever becomes of the link.
    for (const auto& [name, items, error] :
         {std::tuple{"link", 120, 0}, {"link", 119, 62}, {"other", 120, 53}, {"../work/link", 120, 64}}) {
        Scene scene = BallScene();
        scene.linkName = name;
        Compiling suite(scene);
        ReplaceFile("link.lnk", std::string(items, '\n'));
        EXPECT_EQ(ShownError(suite.Open().Type("b").Type(kAllOffers)), error);
        EXPECT_EQ(Centres("ball0.v").size(), 1U);
    }
}

TEST(Compiler, BadCompileNameWritesNoBatchFile) {
    Compiling suite(BallScene());
    EXPECT_EQ(ShownError(suite.Open().Type("b").Answer("a|ls")), 64);
    EXPECT_THAT(suite.NewFiles(), ElementsAre("ball.scn", "lum.tmp", "move.tmp"));
}

TEST(Compiler, FrameThatCannotBeWrittenIsNeverReportedReady) {
    Compiling suite(BallScene());
    // 100 bytes are enough for the batch files but not for a frame, so the write fails at the
    // frame itself.
    const rlimit roomForBatchFilesOnly{100, 100};
    // Sets the limit in the running compiler and leaves the test process alone.
    prlimit(suite.Open().Type("b").process(), RLIMIT_FSIZE, &roomForBatchFilesOnly, nullptr);
    EXPECT_EQ(ShownError(suite.Type(kAllOffers)), 61);
    EXPECT_THAT(suite.Text(), Not(HasSubstr("Ready For Raytracing")));
    EXPECT_EQ(suite.Type(" ").Entry(5), "B) Compile Single");
}

TEST(Compiler, OlderSceneCompilesAfterItsErrorBox) {
    Compiling suite(BallScene());
    KeepLines("ball.scn", 5201);
    EXPECT_EQ(ShownError(suite.Open()), 62);
    EXPECT_EQ(suite.Type(" a").Row(5), "");
    suite.Type("b").Type(kAllOffers);
    EXPECT_EQ(Centres("ball0.v").size(), 1U);
}

TEST(Compiler, SetDefaultsRewritesTheFileAndWarnsOfANewVersion) {
    Compiling suite(BallScene());
    const std::string delivered = ReadFile("lumracom.cfg");
    // Esc after the first answer: the new width counts in the menu, but the file stays as it was.
    suite.Open().Type("i").Answer("99").Type("\x1b");
    EXPECT_EQ(suite.Entry(22), "Pic Width > 99");
    EXPECT_EQ(ReadFile("lumracom.cfg"), delivered);

    suite.Type("i");
    for (const char* answer : {"320", "200", "", "y", "60", "3", "1", "4", "y", "n", "see"}) suite.Answer(answer);
    EXPECT_EQ(suite.Beeps(), 1);
    EXPECT_THAT(suite.Row(12), HasSubstr("Different Lumra Version Number Has Been Entered"));
    // The new answers go to the file first; the menu takes up AutoTrace only at the next start.
    EXPECT_EQ(suite.Type(" ").Entry(11), "G) AutoTrace>No");
    EXPECT_THAT(
        LinesOf("lumracom.cfg"),
        ElementsAre("Configuration File For LumraCOM v1.3", "    Do NOT Modify Format Of File", " ",
                    "Default Width Of Screen", "320", "Default Height Of Screen", "200", "Img2Gif Convertion Switches",
                    "", "Include Library", "y", "Angle Of View", "60", "Lumra Version Number", "1", "Recursive Depth",
                    "4", "Auto Raytrace", "y", "Auto View Picture", "n", "see", "eof"));
    EXPECT_EQ(suite.Open().Type("\r").Entry(11), "G) AutoTrace>Yes");
}

TEST(Compiler, AbandoningTheLibraryQuestionSkipsTheScene) {
    Compiling suite(BallScene());
    ReplaceLine("lumracom.cfg", kLibraryLine, "Y");
    EXPECT_EQ(AnswerLine(suite.Open()), "lumrascn");
    // The menu still opens with the library on, but no scene has been loaded.
    EXPECT_EQ(suite.Type("\x1b").Entry(7), "C) Use Library>Yes");
    EXPECT_EQ(suite.Row(5), "");
}

TEST(Compiler, EmptyViewerCommandOpensThePromptOnTheTextScreen) {
    Compiling suite(BallScene());
    ReplaceLine("lumracom.cfg", kViewerLine, "");
    // H switches auto view on, since the "yes" in the configuration counts as off.
    EXPECT_EQ(suite.Open().Type("hb").Type(kAllOffers).image().mode, Mode::Text);
    EXPECT_EQ(suite.Paused(), std::chrono::milliseconds(350));
    EXPECT_EQ(suite.Type("exit\r").Entry(12), "H) AutoView >Yes");
}

}  // namespace
}  // namespace lumra::testing
