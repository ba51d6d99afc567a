/*
 * Tests the animation editor from outside, as a separate program. Open writes a scene into the
 * hand-over for kTarget and starts the program; the tests then send keys and clicks, read the
 * screen, and look at the scene that HandedBack finds. The program has to end before HandedBack is
 * called, because the result is handed over on the way out.
 */
#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;
constexpr HandOverTarget kTarget = HandOverTarget::AnimationEditor;

Suite& Open(Suite& suite, const Scene& scene) {
    WriteHandOver(kTarget, WorkOn(scene));
    return suite.Start("lumraanm");
}

// Expects a hand-back to exist: value() throws when there is none.
Scene HandedBack() {
    return ReadHandBack(kTarget, {}).value().scene;
}

TEST(AnimationEditor, EachRowSetsOnlyItsEndValue) {
    using enum ObjectKind;
    struct Case {
        ObjectKind kind;
        std::string menuKeys;
        int row;
        std::string prompt;
        Field field;
        // Percentages are stored scaled, and not all alike: 50 becomes 5 for the wavelength but
        // 0.5 for the amplitude.
        float stored;  // for the answer 50
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{
             {Sphere, "", 11, "Set Radius", size, 50, "End Radius( 50 )"},
             {Light, "", 10, "End Z Pos", posZ, 50, "End Z Pos( 50 )"},
             {Floor, "", 11, "Set Height", size, 50, ""},
             {Ring, "", 12, "Set Max Radius", corner2Y, 50, "Max Rad End( 50 )"},
             {ViewPoint, "", 12, "End Y Pos", posY, 50, "View Y Pos( 50 )"},
             {ViewPoint, "", 17, "Set Look At Pos Z", colorB, 50, "Look At Z ( 50 )"},
             {Polygon, "", 20, "Set TRZ Pos", corner2Z, 50, "Set TRZ( 50 )"},
             {Cone, "", 19, "Set Apex End Radius", corner2Y, 50, "Apex Rad( 50 )"},
             {Cone, "0", 7, "Set Wavelength (0-100)", waveLength, 5, "Wave Len: 50 %"},
             {Haze, "0", 14, "Set Amplitude (0-100)", noiseAmplitude, .5F, "Amplitud: 50 %"},
         }) {
        SCOPED_TRACE(c.prompt);
        Scene scene = SceneWith({Object(c.kind)});
        scene.endTable = {};  // as before any "Start To Fin"
        Suite suite;
        EXPECT_EQ(Prompt(Open(suite, scene).Type(" 1\r" + c.menuKeys).ClickEntry(c.row)), c.prompt);
        EXPECT_EQ(suite.Answer("50").From({c.row, 64}), c.shown);
        // A case that opened a submenu needs one more z to get out.
        EXPECT_EQ(suite.Type(c.menuKeys.empty() ? "z" : "zz").ExitStatus(), 0);
        // The whole scene is compared, so a row that also changed a start value or a second field
        // fails.
        scene.endTable[1][c.field] = c.stored;
        EXPECT_EQ(HandedBack(), scene);
    }
}

TEST(AnimationEditor, ShowsStartValuesAndTheGhostAtTheEnd) {
    Suite suite;
    // Key 1 asks for the end X position, so this moves the end to 5 while the start line below
    // must go on showing 1.
    Open(suite, SceneWith({Sphere({1, 2, 3}, 2)})).Type(" 1\r15\r");
    EXPECT_EQ(suite.Entry(2), "  Anim Sphere");
    EXPECT_EQ(suite.Entry(3), "Strt X Pos( 1 )");
    EXPECT_EQ(suite.PixelAt({359 + 70, 99}), Colour::Black);
    EXPECT_EQ(suite.PixelAt({359 - 10, 99}), Colour::White);
}

TEST(AnimationEditor, HazeTakesKeysButHasNothingToClick) {
    Suite suite;
    Open(suite, SceneWith({Object(ObjectKind::Haze)})).Type(" 1\r4").ClickEntry(8).ClickEntry(14);
    // Offset 24 means that 24 empty rows come first: neither click opened a question.
    EXPECT_EQ(suite.Text().find_first_not_of('\n'), 24U);
    EXPECT_EQ(Prompt(suite.Type("1")), "End X Pos");
}

TEST(AnimationEditor, EveryWayOutHandsBackWhatWasSet) {
    Suite suite;
    EXPECT_EQ(Open(suite, BallScene()).RightClick().ExitStatus(), 0);
    EXPECT_EQ(HandedBack(), BallScene());
    // One way out is Esc at an open question, the other a number too large for a float and the
    // error box after it. The 12 entered before must survive both.
    for (const char* wayOut : {"2\x1b", "21E99\r "}) {
        EXPECT_EQ(Open(suite, BallScene()).Type(" 3\r112\r").Type(wayOut).ExitStatus(), 0);
        EXPECT_EQ(HandedBack().endTable[3], Sphere({12, 0, 0}));
    }
}

TEST(AnimationEditor, RefusesAnotherProgramsHandOver) {
    Suite suite;
    // The hand-over itself is well formed; only its target is wrong.
    WriteHandOver(HandOverTarget::CommandLine, WorkOn(BallScene()));
    EXPECT_THAT(suite.Start("lumraanm").Row(12), HasSubstr("Incorrect Use Error"));
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
    EXPECT_FALSE(ReadHandBack(kTarget, {}));
}

}  // namespace
}  // namespace lumra::testing
