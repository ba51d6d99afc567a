/*
 * Tests the command line program from its prompt to the work it hands back. Commanding writes the
 * settings and the hand-over and starts the program; tests type commands, read replies through
 * LogLine, and finish with HandedBack, which ends the program if necessary. OneOfEach puts one
 * object of each kind in a known slot, and SlotsWith turns a field into a string of slot numbers,
 * so one comparison shows which kinds a command reached. RadialCopies is also called directly,
 * without the program.
 */
#include "cli/operations.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;
constexpr HandOverTarget kTarget = HandOverTarget::CommandLine;

struct Commanding : Suite {
    explicit Commanding(const Work& work) {
        WriteCliSettings(work);
        WriteHandOver(kTarget, work);
        Start("lumracli");
    }
    explicit Commanding(const Scene& scene) : Commanding(WorkOn(scene)) {}

    // Sends Esc only if the program is still running, so it also serves tests whose last command
    // already closed it. A missing hand-back makes value() throw.
    Work HandedBack() {
        if (Running()) Type("\x1b");
        EXPECT_EQ(ExitStatus(), 0);
        return ReadCliSettings(ReadHandBack(kTarget, {}).value());
    }
};

TextCell LogLine(int line) {
    return {22 + line, 5};
}

// The order fixes the slot numbers that the tests below spell out: sphere 1, floor 2, light 3,
// haze 4, view point 5, polygon 6, ring 7, cone 8, ambient 9.
Scene OneOfEach() {
    using enum ObjectKind;
    return SceneWith({Object(Sphere), Object(Floor), Object(Light), Object(Haze), Object(ViewPoint), Object(Polygon),
                      Object(Ring), Object(Cone), Object(Ambient)});
}

// The numbers of the slots in which the field is not 0.
std::string SlotsWith(const ObjectTable& table, Field field) {
    std::string slots;
    // The numbers are joined without a separator, which can be read back only while the slots in
    // question are below 10.
    for (int item = 1; item <= kObjectCount; ++item) slots += table[item][field] != 0 ? std::to_string(item) : "";
    return slots;
}

TEST(CommandLine, LogsEachCommandWithItsReply) {
    Commanding suite(Work{});
    EXPECT_EQ(suite.From(LogLine(4)), "Current File :- File Has No Name");
    for (const auto& [line, reply] : std::vector<std::pair<std::string, std::string>>{
             {"trace", "Error - No Filename Given !! Format:- 'Trace filename'"},
             {"ver", "LumraCLI v1.3.5"},
             {"error no", "Last Error No :- 0"},
             {"filename", "Currently Loaded File :- File Has No Name"},
             {"text size 9", "Error - Text Size Invalid !!"},
             {"text size=2.5", "Text Size Set To 2.5"},
             {"global", "Error - Invalid Global Command !! Press F1 For Help"},
             {"autoscale off", "Auto Scale Switched Off - May Cause Problems With Display !!"},
         }) {
        EXPECT_EQ(suite.Type(line + "\r\r").From(LogLine(3)), line);
        EXPECT_EQ(suite.From(LogLine(4)), reply);
    }
    EXPECT_EQ(suite.Type("ZOOM\r").From(LogLine(2)), "zoom");
    EXPECT_EQ(suite.From(LogLine(4)), "        Use 1,2,3,4 Or 0 At Main Menu");
}

TEST(CommandLine, SwitchesGoBackToTheEditorAndIntoItsSettingsFile) {
    Work work = WorkOn(BallScene());
    work.display.viewLayout = kRightView;
    // "scale off" here and "arrow on" further down work the same switch, the one that comes back
    // as arrows.
    const std::string off =
        "title off\rshort title on\rscale off\rsafety off\rfast scale off\rauto scale off\rmouse off\r";
    {
        Commanding suite(work);
        // With the mouse switched off the right button must not close the program; after "mouse
        // on" below, it does.
        EXPECT_TRUE(suite.Type(off).RightClick().Running());
        const Work back = suite.HandedBack();
        EXPECT_EQ(back.state, (EditorState{.sceneName = "ball", .arrows = false, .safety = false}));
        // Fast scale off is stored as a step of 0.1. The view layout has no command here and must
        // come through as it was set.
        EXPECT_EQ(ReadEditorSettings(), (DisplaySettings{true, false, 0.1F, false, kRightView}));
    }
    Commanding suite(work);
    suite.Type(off + "title on\rshort title off\rarrow on\rsafety on\rfastscale on\rautoscale on\rmouse on\r")
        .RightClick();
    EXPECT_FALSE(suite.Running());
    EXPECT_EQ(suite.HandedBack().state, work.state);
    EXPECT_EQ(ReadEditorSettings(), work.display);
}

TEST(CommandLine, LineEditorBlinksAndKeepsToItsLimit) {
    Commanding suite(BallScene());
    // The first Backspace finds an empty line and does nothing, and the comma does not get into
    // the line.
    EXPECT_EQ(suite.Type("\ba,b;c\b").Press(kTwoByte + 75).From({27, 3}), "> ab_");
    // Nothing is typed here; only the cursor changes, from one blink shape to the other.
    EXPECT_EQ(suite.Send({}).From({27, 3}), "> ab<");
    // The line holds 70 characters: after "ab" 68 of the 80 fit and the rest are dropped.
    EXPECT_EQ(suite.Type(std::string(80, 'x')).From({27, 5}), "ab" + std::string(68, 'x') + "_");
    EXPECT_THAT(suite.Press(kF1).Text(), HasSubstr("Help Menu"));
    EXPECT_EQ(suite.Type("z").From({27, 3}), "> _");
}

TEST(CommandLine, NothingOfTheHelpStaysOnItsScreen) {
    Commanding suite(BallScene());
    const auto before = std::make_unique<Image>(suite.image());
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole screens.
    EXPECT_TRUE(suite.Press(kF1).Type("a \x1bz").image().pixels == before->pixels);
}

TEST(CommandLine, RunsOtherLinesAndThenHandsTheSceneBack) {
    // The keys are what the command itself still needs once it runs: nothing, a key to go on, or a
    // whole session in the shell that a bare "dos" opens.
    for (const auto& [line, keys, output] : std::vector<std::array<std::string, 3>>{
             {"DOS ls demo*", "", "demo.scn\n"},
             {"ls -d demo*", " ", "demo.scn\nPress any key"},
             {"zoom in", " ", "zoom: "},
             {"trace frame", "", "traced\n"},
             {"dos", "expr 6 + 7\rexit\r", "13\n"},
         }) {
        // Each line ends the program, so each needs a fresh one.
        Commanding suite(BallScene());
        ReplaceFile("frame.bat", "echo off\necho traced");
        EXPECT_FALSE(suite.Type(line + "\r" + keys).Running());
        EXPECT_THAT(suite.Terminal(), HasSubstr(output));
        EXPECT_EQ(suite.HandedBack().scene.startTable, BallScene().startTable);
        EXPECT_FALSE(FindFile("tmp.bat"));
    }
}

TEST(CommandLine, CtrlCStopsTheCommandAndTheSceneComesBack) {
    Commanding suite(BallScene());
    // Waiting for 42 proves that the first half has run, so Ctrl-C arrives during the sleep and
    // not at the prompt.
    suite.Type("expr 20 + 22 && sleep 100").TypeAhead("\r").AwaitText("42").Press(kCtrlC);
    EXPECT_EQ(suite.HandedBack().scene.startTable, BallScene().startTable);
}

TEST(CommandLine, MultiMoveTakesAllPositionsAlongOrNone) {
    Commanding suite(OneOfEach());
    EXPECT_EQ(suite.Type("multi move\r1\r2\r3E38\r").From(LogLine(4)), "Operation Completed");
    // A second 3E38 would take Z to 6E38, beyond a float. The table must still hold the first
    // move, with nothing moved halfway.
    EXPECT_EQ(ShownError(suite.Type("multi move\r1\r2\r3E38\r")), 6);
    suite.Type(" ");
    const ObjectTable table = suite.HandedBack().scene.startTable;
    EXPECT_EQ(table[1].TripleAt(posX), (Triple{1, 2, 3e38F}));
    // Floor, haze and ambient light (2, 4, 9) do not move. The view point does, but the point it
    // looks at stays, as the empty lookAtX result shows.
    EXPECT_EQ(SlotsWith(table, posY), "135678");
    EXPECT_EQ(SlotsWith(table, auxY), "358");
    EXPECT_EQ(SlotsWith(table, corner4Z), "6");
    EXPECT_EQ(SlotsWith(table, lookAtX), "");
}

TEST(CommandLine, MultiCopyMakesARowUntilTheTableIsFull) {
    Commanding suite(OneOfEach());
    suite.Type("multi copy cone\r");
    // Slot 8, the cone, is offered in white, while the sphere in slot 1 is grey.
    EXPECT_EQ(suite.InkAt({6, 45}), Colour::White);
    EXPECT_EQ(suite.InkAt({3, 6}), Colour::Grey);
    // 45 copies are asked for, but only slots 10 to 50 are free. Those 41 are kept when the table
    // runs full.
    EXPECT_EQ(suite.Type(" 8\r45\r0\r5\r0\r").From(LogLine(4)), "Error - All Elements Used !!");
    EXPECT_EQ(suite.Beeps(), 1);
    const Work work = suite.HandedBack();
    // Slot 12 holds the third copy: 3 times the distance of 5 is 15.
    EXPECT_EQ(work.scene.startTable[12], Object(ObjectKind::Cone, {0, 15, 0}, {{apexY, 15}}));
    EXPECT_EQ(work.scene.labels[50], "A Multi Copied Cone");
    EXPECT_EQ(work.state.currentItem, 0);
}

TEST(CommandLine, BadAnswersCopyNothing) {
    Commanding suite(OneOfEach());
    EXPECT_EQ(suite.Type("multi copy sphere\r 6\r").From(LogLine(4)), "Error - Selected Item Not A Sphere !!");
    EXPECT_EQ(suite.Type("radial copy ring\r \r").From(LogLine(4)), "Error - Selected Item Not A Ring !!");
    EXPECT_EQ(ShownError(suite.Type("multi copy polygon\r 51\r")), 9);
    // The questions are axis, count, three centre values and radius; the axis q is refused and
    // asked again.
    EXPECT_EQ(ShownError(suite.Type(" radial copy ring\r 7\rq\rx\r\r\r\r\r\r")), 11);
    EXPECT_EQ(suite.Beeps(), 1);
    EXPECT_EQ(suite.Type(" error no\r").From(LogLine(4)), "Last Error No :- 11");
    // A negative count is no error: the operation completes and makes no copy.
    EXPECT_EQ(suite.Type("radial copy ring\r 7\ry\r-3\r\r\r\r\r").From(LogLine(4)), "Operation Completed");
    suite.Type("multi copy ring\r 7\r2\r\x1b");
    EXPECT_EQ(suite.HandedBack().scene.startTable, OneOfEach().startTable);
}

TEST(CommandLine, RadialCopyGoesRoundTheAxisAsked) {
    Commanding suite(SceneWith({Object(ObjectKind::Cone, {9, 2, 9}, {{apexY, 9}})}));
    suite.Type("radial copy cone\r 1\rz\r8\r100\r200\r300\r10\r");
    const Work work = suite.HandedBack();
    EXPECT_EQ(work.state.currentItem, 9);
    EXPECT_EQ(work.scene.labels[9], "A Radial Copied Cone");
    // Eight copies stand 45 degrees apart in slots 2 to 9, so slot 5 is at 3 * 45 degrees: 100 -
    // 7.07 gives 92 and 200 + 7.07 gives 207.
    EXPECT_EQ(work.scene.startTable[5].TripleAt(posX), (Triple{92, 207, 300}));  // 135 degrees, rounded down
    // The apex keeps its height above the base: 9 - 2 = 7, so 207 becomes 214.
    EXPECT_EQ(work.scene.startTable[5].TripleAt(apexX), (Triple{92, 214, 300}));
}

TEST(RadialCopies, AreExactlyAsManyAsAskedFor) {
    using namespace cli;
    // Stepping an angle by 360 / count can gain or lose a copy through rounding, and only for some
    // counts, hence the whole range.
    for (int count = 1; count <= 99; ++count)
        EXPECT_EQ(std::ssize(RadialCopies(Sphere(), count, {Axis::Y, {}, 9})), count);
    // Copy 2 of 6 is at 120 degrees: 7.79 becomes 7 and -4.5 becomes -5, so rounding goes down and
    // not towards zero.
    EXPECT_EQ(RadialCopies(Sphere(), 6, {Axis::Y, {0, 3, 0}, 9})[2].TripleAt(posX), (Triple{7, 3, -5}));
    EXPECT_EQ(RadialCopies(Sphere(), 6, {Axis::X, {3, 0, 0}, 9})[2].TripleAt(posX), (Triple{3, 7, -5}));
}

TEST(CommandLine, GlobalChangesReachTheirKinds) {
    // "color" leaves out the lights and the haze, and "all" adds them. The view point (5) is in
    // neither, because its colour fields hold the point it looks at.
    for (const auto& [line, slots] : std::vector<std::pair<std::string, std::string>>{{"color", "12678"},
                                                                                      {"color all", "12346789"},
                                                                                      {"color polygon", "6"},
                                                                                      {"color ring", "7"},
                                                                                      {"color cone", "8"},
                                                                                      {"color sphere", "1"},
                                                                                      {"material", "12678"},
                                                                                      {"material polygon", "6"},
                                                                                      {"material ring", "7"},
                                                                                      {"material cone", "8"},
                                                                                      {"material sphere", "1"}}) {
        const bool colour = line.starts_with("color");
        Commanding suite(OneOfEach());
        EXPECT_EQ(suite.Type("global " + line + "\r\r").From(LogLine(4)),
                  " " + std::to_string(slots.size()) + (colour ? " Colors Changed" : " Materials Changed"));
        EXPECT_FALSE(FindFile("lum.tmp"));
        EXPECT_EQ(SlotsWith(suite.HandedBack().scene.startTable, colour ? colorG : ior), slots);
    }
}

TEST(CommandLine, SelectorThatGivesNoAnswerChangesNothing) {
    Commanding suite(OneOfEach());
    EXPECT_EQ(suite.Type("global color\r\x1b").From(LogLine(4)), "Global Change Not Completed");
    // With the selector's data gone the command ends in an error box, and the table must be as
    // untouched as after Esc.
    DeleteFile("material.def");
    EXPECT_EQ(ShownError(suite.Type("global material\r ")), 62);
    suite.Type(" ");
    EXPECT_EQ(suite.HandedBack().scene.startTable, OneOfEach().startTable);
}

}  // namespace
}  // namespace lumra::testing
