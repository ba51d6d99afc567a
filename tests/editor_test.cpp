/*
 * Tests the editor program through keys, clicks, the screen and the files it leaves. A Suite holds
 * a folder with an optional scene "ball" and starts the editor on it; a test works its way through
 * the menus, and Saved writes the result as "out" and reads it back, so what is compared has
 * passed through the scene file. Tests of calls to other programs put a shell script in their
 * place with CalledProgramsDo. Beeps add up over the life of a Suite, so later expectations
 * include earlier beeps.
 */
#include <sys/stat.h>

#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;

// From the main menu.
Scene Saved(Suite& suite) {
    // Leaves ball.scn alone, so a test can open the first scene again afterwards. The scene in the
    // editor counts as saved from here on.
    suite.Type("x").Answer("out");
    return ReadScene("out").scene;
}

bool CountsAsSaved(const Suite& suite) {
    // Reads the colour of a main menu entry, so the main menu has to be on the screen.
    return suite.InkAt({22, 65}) == Colour::White;
}

// Every program that the editor calls from now on is this shell script.
void CalledProgramsDo(Suite& suite, const std::string& script) {
    ReplaceFile("fake", "#!/bin/sh\n" + script + "\n");
    // Without the execute permission the script could not be started at all.
    chmod("fake", 0755);
    suite.Set("COMSPEC", "./fake");
}

TEST(Editor, UsageNeedsNoWindow) {
    // A bare folder and no Suite: the text has to come out on the terminal.
    Folder folder;
    EXPECT_EQ(folder.Run("lumrascn", {"/?"}), 0);
    EXPECT_EQ(folder.Terminal(), "\nLumraSCN v1.3.5 Command Line Switch\nUsage : LumraSCN filename (No Extension)\n\n");
}

TEST(Editor, NamedSceneOpensAtOnceAfterThePause) {
    Suite suite{BallScene()};
    suite.Edit();
    EXPECT_EQ(suite.Paused(), std::chrono::seconds(2));
    // Three of 50 slots are in use, which makes 6 %.
    EXPECT_EQ(suite.Entry(24), "Item Used > 6 %");
    EXPECT_EQ(suite.Entry(25), "File Name > BALL");
    EXPECT_EQ(suite.InkAt({7, 65}), Colour::Grey);  // there is a view point already
}

TEST(Editor, NameOfAMissingSceneIsKeptOnlyIfItIsLegal) {
    Suite suite;
    // A legal name without a file gives an error but stays as the name to save under; a name that
    // leads out of the folder is dropped.
    EXPECT_EQ(ShownError(suite.Start("lumrascn", "fresh")), 53);
    EXPECT_EQ(suite.Type(" ").Entry(25), "File Name > FRESH");
    EXPECT_EQ(ShownError(suite.Start("lumrascn", "../up")), 64);
    EXPECT_EQ(suite.Type(" ").Entry(25), "File Name >");
}

TEST(Editor, ErrorsDuringStartUpEndIt) {
    Suite suite;
    suite.Set("COMSPEC", "/no/such/program");
    EXPECT_THAT(suite.Start("lumrascn").Row(12), HasSubstr("Cannot Find Command.Com"));
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
    // COMSPEC is still wrong here, so the error about the shortened configuration shows that it is
    // read before the command program is looked for.
    KeepLines("lumrascn.cfg", 4);
    EXPECT_EQ(ShownError(suite.Start("lumrascn", "demo")), 62);
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
}

TEST(Editor, MissingTitleFileEndsItAfterOneBox) {
    Suite suite{BallScene()};
    DeleteFile("Plan.dat");
    EXPECT_EQ(ShownError(suite.Edit()), 53);
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
}

TEST(Editor, MissingTitleFileLeavesTimeToSaveUnsavedWork) {
    Suite suite{BallScene()};
    // The changed frame count makes the scene unsaved, and that is what keeps the editor running
    // here when the same missing file ended it in the test before.
    suite.Edit().Type("k7\r");
    DeleteFile("Plan.dat");
    EXPECT_EQ(ShownError(suite.Type("r")), 53);
    EXPECT_EQ(Saved(suite.Type(" ")).frameCount, 7);
}

TEST(Editor, QuitsOnlyWhenSavedAndLeavesNoScratchFile) {
    Suite suite{BallScene()};
    // Left over from before the start; it must be gone after quitting although the editor did not
    // create it.
    ReplaceFile("lum.tmp", "");
    // A directory cannot be removed as a file is, and that failure must not keep the editor from
    // ending.
    mkdir("move.tmp", 0777);  // cannot be cleaned up
    suite.Edit().Type("k7\rz\x1byj");
    EXPECT_EQ(suite.Entry(2), "    Main Menu");
    EXPECT_THAT(suite.Text(), Not(HasSubstr("Answer/Reply")));
    // After saving, Z still asks, and a plain Return does not mean yes. Esc in the main menu
    // brings the same question, and only y ends the editor.
    suite.Type("x\rz\r");
    ASSERT_TRUE(suite.Running());
    EXPECT_EQ(suite.Type("\x1b").Answer("y").ExitStatus(), 0);
    EXPECT_EQ(suite.image().mode, Mode::Text);
    EXPECT_EQ(suite.Text(), "LumraSCN v1.3.... Just Imagine....\n");
    EXPECT_THAT(suite.NewFiles(), ElementsAre("ball.scn", "move.tmp"));
}

TEST(Editor, CreatesEachKindInTheFirstFreeSlot) {
    // Slot 1 is free and slot 2 taken, so the first new object goes into slot 1 and the others
    // follow from slot 3.
    Suite suite{SceneWith({{}, Sphere()})};
    suite.Edit().Type("a\rzc\rzd\rze\rzba\rzbb\rzbc\rzbd\rzb");
    EXPECT_EQ(suite.Entry(2), "New Shape ( 10 )");
    suite.Type("e").Answer("").Answer("Glow").Type(
        "zbeze");  // no empty label, second ambient light or second view point
    EXPECT_EQ(suite.Beeps(), 2);

    const Scene scene = Saved(suite);
    std::vector<int> kinds;
    // Item 11 is included to show that the refused objects took no slot.
    for (int item = 1; item <= 11; ++item) kinds.push_back(static_cast<int>(scene.startTable[item].kind));
    EXPECT_THAT(kinds, ElementsAre(2, 1, 3, 4, 5, 1, 6, 7, 8, 9, 0));
    // A new light starts white, with ambientR at 1 and everything else at 0.
    EXPECT_EQ(scene.startTable[3],
              Object(ObjectKind::Light, {}, {{colorR, 1}, {colorG, 1}, {colorB, 1}, {ambientR, 1}}));
    EXPECT_EQ(scene.labels[5], "View Pnt (Object 5)");
    EXPECT_EQ(scene.labels[10], "Glow");
}

TEST(Editor, AbandonedOrOverflowingWorkLeavesNothingBehind) {
    const Scene scene = SceneWith({Sphere({3e38F, 0, 0})});
    Suite suite{scene};
    // Leaves a copy, a new light and a value by Esc, each with an answer half given or not yet
    // given.
    suite.Edit().Type("h 1\r10\r\x1b").Type("c\x1b").Type("f 1\r25\x1b");
    // X is already 3E38, so a copy at that distance overflows only when the sum is stored; the
    // 1E39 below is too large by itself.
    EXPECT_EQ(ShownError(suite.Type("h 1\r3E38\r\r\r")), 6);
    EXPECT_EQ(ShownError(suite.Type(" f 1\r11E39\r")), 6);
    EXPECT_EQ(Saved(suite.Type(" ")), scene);
}

TEST(Editor, CopyMovesThePointsOfItsKind) {
    Suite suite{SceneWith({Object(ObjectKind::Cone), Object(ObjectKind::Polygon), ViewPoint()})};
    suite.Edit();
    // The empty second answer accepts the offered 0, which gives the distance (10, 0, -5) that is
    // checked below.
    for (const char* item : {"1", "2", "3"}) suite.Type("h ").Answer(item).Type("10\r\r-5\rz");
    const Scene scene = Saved(suite);
    const Triple distance{10, 0, -5};
    EXPECT_EQ(scene.startTable[4].TripleAt(apexX), distance);
    for (const Field corner : kPolygonCorners) EXPECT_EQ(scene.startTable[5].TripleAt(corner), distance);
    // A view point may be copied but not moved, so its copy equals the first one.
    EXPECT_EQ(scene.startTable[6], ViewPoint());
    EXPECT_EQ(scene.labels[6], "Copy Of Item 3");
    // Only the start table gets the copy; the end values of the new slot stay empty.
    EXPECT_EQ(scene.endTable[4], SceneObject{});
}

TEST(Editor, FullTableRefusesNewObjectsUntilOneIsDeleted) {
    Suite suite{FullScene()};
    EXPECT_EQ(suite.Edit().Beeps(), 1);
    // One beep came with opening the full scene, and each of the six keys adds one.
    EXPECT_EQ(suite.Type("abcdeh").Beeps(), 7);
    EXPECT_EQ(suite.InkAt({3, 65}), Colour::Grey);
    // 49 of 50 slots are 98 %.
    EXPECT_EQ(suite.Type("g 50\r").Entry(24), "Item Used > 98 %");
    EXPECT_EQ(suite.InkAt({3, 65}), Colour::White);
    const Scene scene = Saved(suite);
    EXPECT_EQ(scene.startTable[50], SceneObject{});
    EXPECT_EQ(scene.labels[50], "");
    // Deleting clears the start values and the label but leaves the end values, even those of slot
    // 50.
    EXPECT_EQ(scene.endTable, FullScene().endTable);
}

TEST(Editor, CopyingBetweenStartAndEndMarksTheSceneUnsaved) {
    Scene scene = BallScene();
    // Makes the two tables differ, since otherwise a copy in the wrong direction would go
    // unnoticed.
    scene.endTable[3][radius] = 99;
    Suite suite{scene};
    // A plain Return declines both questions, so nothing may have changed.
    EXPECT_TRUE(CountsAsSaved(suite.Edit().Type("l\rm\r")));
    EXPECT_FALSE(CountsAsSaved(suite.Type("l").Answer("y")));
    EXPECT_EQ(Saved(suite).endTable, scene.startTable);
    // Opens ball.scn anew. The first half was saved as "out", so the end value 99 is still there
    // to be copied back.
    EXPECT_FALSE(CountsAsSaved(suite.Edit().Type("m").Answer("Y")));
    EXPECT_EQ(Saved(suite).startTable, scene.endTable);
}

TEST(Editor, ClicksOnTitlesChangeTheLayout) {
    Suite suite{BallScene()};
    // The line between the views tells the layouts apart: its pixel is dark grey only when four
    // are shown.
    const auto fourViews = [&] { return suite.PixelAt({238, 100}) == Colour::DarkGrey; };
    suite.Edit().Click({1, 10}).Click({1, 30}).Click({16, 51});
    // Each click acts on the layout that the one before it left, so the order matters.
    EXPECT_TRUE(fourViews());
    suite.Click({16, 41}).Click({1, 11}).Click({1, 36});
    EXPECT_FALSE(fourViews());
    suite.Type("v\x1b");
    EXPECT_EQ(ReadEditorSettings().viewLayout, kLeftView);
    suite.Click({1, 26});
    EXPECT_TRUE(fourViews());
}

TEST(ItemScreen, ChoosesOnlyUsedSlotsByClickNumberOrRepeat) {
    Suite suite{BallScene()};
    suite.Edit().Type("f");
    EXPECT_EQ(suite.Row(3), "  1  View Pnt Item 1                     2  Light    Item 2");
    // A space leads to the number question. Empty, 51, -3 and the free slot 4 are refused, as is
    // the click on row 27, which is free slot 50; the clicks on rows 2 and 28 are outside the list
    // and do nothing.
    suite.Type(" \r 51\r -3\r 4\r").Click({27, 60}).Click({2, 5}).Click({28, 5});
    EXPECT_EQ(suite.Beeps(), 5);
    EXPECT_THAT(suite.Click({3, 41}).Entry(2), EndsWith("Edit Label 2"));
    // The star marks the item chosen last, which an empty answer would repeat.
    EXPECT_THAT(suite.Type("zf").From({3, 41}), StartsWith("*2"));
    EXPECT_EQ(suite.RightClick().Entry(2), "    Main Menu");
    EXPECT_FALSE(CountsAsSaved(suite));

    suite.Type("g \rf \r");  // the second empty answer means the slot that the first one freed
    // Slot 2 has just been deleted, so repeating it is refused with one more beep and the list
    // stays open.
    EXPECT_EQ(suite.Beeps(), 6);
    EXPECT_THAT(suite.Row(2), HasSubstr("Select Item"));
}

struct ValueCase {
    ObjectKind kind;
    std::string menuKeys;
    int row;
    std::string prompt;
    // The length gives the limit: "50-" offers 50 and has room for three characters, "-----"
    // offers nothing and takes five.
    std::string offered;  // the pre-filled answer and the dashes up to the limit
    Field field;
    // Percentages are scaled on the way in: 50 is kept as 0.5 for a colour, as 5 for the
    // wavelength and as 50 for the shine.
    float stored;  // for the answer 50
    std::string shown;
};

TEST(ObjectMenus, EachRowAsksStoresAndShowsItsValue) {
    using enum ObjectKind;
    // Kinds share fields under different titles: the look-at Y of a view point is kept in colorG
    // and the floor's grid size in auxX. An empty last column means that nothing is displayed at
    // that place.
    for (const ValueCase& c : std::vector<ValueCase>{
             {Sphere, "", 4, "Set Y Pos", "-----", posY, 50, "Set Y Pos( 50 )"},
             {Sphere, "", 6, "Set Radius", "---", size, 50, "Radius   ( 50 )"},
             {Light, "", 6, "Set Radius", "---", size, 50, ""},
             {Floor, "", 6, "Set Floor Extents", "-----", size, 50, "Floor Ext( 50 )"},
             {Floor, "", 3, "Set X Pos", "-----", posX, 50, ""},
             {Haze, "", 6, "Set Haze Density", "000", size, 50, "Haze dens( 50 )"},
             {ViewPoint, "", 7, "Set Look At Pos Y", "-----", colorG, 50, "Look At Y( 50 )"},
             {Haze, "", 7, "Set Red (0-100)", "---", colorR, .5F, "Color Red: .5"},
             {Light, "", 11, "Set Falloff (0-10)", "2--", falloff, 50, "Falloff    : 50"},
             {Ring, "", 13, "Set Ambient Blue (0-100)", "---", ambientB, .5F, "Amdient b  50 %"},
             {Ambient, "", 14, "Set Specular R (0-100)", "---", specularR, .5F, ""},
             {Cone, "", 17, "Set Shine (0-100)", "---", shine, 50, "Shine      50 %"},
             {Polygon, "", 21, "Set IOR value (0-100)", "---", ior, 5, "IOR value  50 %"},
             {Floor, "", 23, "Set Grid Size (0-999)", "---", auxX, 50, "Grid Size( 50 )"},
             {Polygon, "1", 9, "Set TRZ Pos", "-----", corner2Z, 50, "Set TRZ ( 50 )"},
             {Polygon, "1", 15, "Set BLX Pos", "-----", corner4X, 50, "Set BLX ( 50 )"},
             {Ring, "1", 10, "Set Max Radius", "-----", corner2Y, 50, "Max Rad ( 50 )"},
             {Cone, "1", 7, "Apex Y Pos", "-----", auxY, 50, "Apex Y   ( 50 )"},
             {Sphere, "m", 11, "Bump Z Pos (0-100)", "---", waveCenterZ, 50, "Bump Z  : 50"},
             {Sphere, "m", 12, "Set Wavelength (0-100)", "50-", waveLength, 5, "Wave Len: 50 %"},
             {Sphere, "m", 14, "Set Damping (0-100)", "100", waveDamping, .5F, "Damping : 50 %"},
             {Sphere, "m", 20, "Set Terms (0-100)", "50-", noiseTerms, 5, "Terms   : 50 %"},
         }) {
        SCOPED_TRACE(c.prompt);
        Suite suite{SceneWith({Object(c.kind)})};
        suite.Edit().Type("f 1\r" + c.menuKeys).ClickEntry(c.row);
        EXPECT_EQ(Prompt(suite), c.prompt);
        EXPECT_EQ(AnswerLine(suite), c.offered);
        EXPECT_EQ(suite.Answer("50").From({c.row, 64}), c.shown);
        // Compares the whole object with a default one that differs in this field only, so a stray
        // write to a shared field is caught.
        EXPECT_EQ(Saved(suite.Type("zz")).startTable[1], Object(c.kind, {}, {{c.field, c.stored}}));
    }
}

TEST(ObjectMenus, KeysThatDoNotSuitTheKindAreIgnored) {
    using enum ObjectKind;
    for (const auto& [kind, keys] : {std::pair{ViewPoint, "789aklmn"},
                                     {Haze, "1239alm"},
                                     {Light, "aklmn"},
                                     {Ring, "234l"},
                                     {Cone, "234l"},
                                     {Ambient, "4"}}) {
        Suite suite{SceneWith({Object(kind)})};
        const std::string menu = suite.Edit().Type("f 1\r").Text();
        // Compares the full text after each key, so a question that opens or a value that changes
        // shows up; the key is printed with a failure.
        for (const char key : std::string(keys)) EXPECT_EQ(suite.Press(key).Text(), menu) << key;
    }
}

TEST(ObjectMenus, SteppingStopsAtTheEndsAndAFreeSlotShowsOnlyTheWayOn) {
    Suite suite{SceneWith({Sphere(), {}, Sphere()})};
    // O steps back and must stay on item 1, where nothing comes before it.
    EXPECT_THAT(suite.Edit().Type("f 1\ro").Entry(2), EndsWith("Edit Label 1"));
    EXPECT_EQ(suite.InkAt({27, 65}), Colour::Grey);
    // Slot 2 is free: 25 empty rows come first, and the keys 0, 1 and 8, which would edit an
    // object, open nothing.
    EXPECT_EQ(suite.ClickEntry(27).Type("018").Text().find_first_not_of('\n'), 25U);
    EXPECT_EQ(suite.InkAt({27, 65}), Colour::White);
    // An empty label is refused, and "!" is added to the offered "Item 3". The sixty steps are
    // more than the table has slots, so they run against its end.
    suite.Type("p0").Answer("").Type("0!\r" + std::string(60, 'p') + "z");
    EXPECT_EQ(suite.Beeps(), 1);
    EXPECT_EQ(Saved(suite).labels[3], "Item 3!");
}

TEST(ObjectMenus, RingNormalsToggleOneByOneAndShorterValuesLeaveNoTail) {
    // The long X value is there to be overwritten by a 7, so that characters left behind would
    // show.
    Suite suite{SceneWith({Object(ObjectKind::Ring, {12345, 0, 0}, {{normalA, 1}, {normalC, 2}})})};
    suite.Edit().Type("f 1\r1").ClickEntry(6).Type("5617\r");
    EXPECT_EQ(suite.From({3, 64}), "Centre X( 7 )");
    // Each normal was switched once, and the results fit 1 minus the old value: 1 gives 0, 0 gives
    // 1, and 2 gives -1.
    EXPECT_EQ(Saved(suite.Type("zz")).startTable[1].TripleAt(normalA), (Triple{0, 1, -1}));
}

TEST(ObjectMenus, AtMostOneTextureIsOn) {
    Suite suite{BallScene()};
    // The three texture lines in one string; the third shows the checker size in place of a yes.
    const auto textures = [&] { return suite.From({5, 73}) + "|" + suite.From({6, 73}) + "|" + suite.From({7, 73}); };
    suite.Edit().Type("f 3\rmn\r");
    EXPECT_EQ(textures(), "No|No| 10");
    suite.Type("l");
    EXPECT_EQ(textures(), "Yes|No|No");
    // The colour entry goes grey while a texture is on and returns to white once all are off.
    EXPECT_EQ(suite.InkAt({9, 65}), Colour::Grey);
    suite.Type("mm");
    EXPECT_EQ(textures(), "No|No|No");
    EXPECT_EQ(suite.InkAt({9, 65}), Colour::White);
    EXPECT_EQ(suite.From({25, 64}), "Edit Mode Menu");
    // Esc at the size question still leaves the checker on, with the size of 10 it had before.
    EXPECT_EQ(Saved(suite.Type("n\x1b")).startTable[3], With(Sphere(), {{checker, -1}, {checkerSize, 10}}));
}

TEST(ObjectMenus, SelectorsSetColourAndMaterial) {
    Suite suite{SceneWith({With(Sphere(), {{wood, -1}, {ambientB, .25F}, {fuzz, 1}})})};
    // The number makes the material list open at entry 54, so a single Return picks a known
    // material.
    ReplaceFile("material.def", "54");
    suite.Edit().Type("f 1\r8\rn\r\rz");
    // The new material replaces the wood and the fuzz of the old one, while ambientB, which
    // belongs to neither choice, stays.
    EXPECT_EQ(Saved(suite).startTable[1], With(Sphere(), {{colorR, .43F},
                                                          {colorG, .85F},
                                                          {colorB, .57F},
                                                          {ambientB, .25F},
                                                          {specularR, .3F},
                                                          {specularG, .3F},
                                                          {specularB, .3F},
                                                          {shine, 100},
                                                          {checker, -1},
                                                          {checkerSize, 5}}));
    EXPECT_FALSE(FindFile("lum.tmp"));
}

TEST(ObjectMenus, ColourListThatIsLeftWithEscOrNeverRunsChangesNothing) {
    // Values that are not whole percentages, one of them negative, would show any rounding on the
    // way to the selector and back.
    const Scene scene = SceneWith({With(Sphere(), {{colorR, 8.199999E-02F}, {colorG, .4392F}, {colorB, -.125F}})});
    Suite suite{scene};
    EXPECT_EQ(Saved(suite.Edit().Type("f 1\r8 \x1bz")), scene);
    // The script does nothing, so the editor finds no answer where the selector should have left
    // one.
    CalledProgramsDo(suite, "");
    EXPECT_EQ(Saved(suite.Edit().Type("f 1\r8z")), scene);
}

TEST(Loading, MissingOrDamagedFileChangesNothing) {
    Suite suite{BallScene()};
    WriteScene("cut", FullScene());
    KeepLines("cut.scn", 5300);
    WriteScene("big", FullScene());
    // Stretches the file to 2^40 bytes; it must be turned down with the same error as the
    // shortened one.
    std::filesystem::resize_file("big.scn", std::uintmax_t{1} << 40);
    suite.Edit();
    for (const auto& [name, error] : {std::pair{"none", 53}, {"", 64}, {"cut", 62}, {"big", 62}}) {
        EXPECT_EQ(ShownError(suite.Type("w").Answer(name)), error);
        EXPECT_EQ(suite.Type(" ").Entry(25), "File Name > BALL");
        EXPECT_TRUE(CountsAsSaved(suite));
    }
    EXPECT_EQ(Saved(suite), BallScene());
}

TEST(Loading, OlderFileInheritsNothingFromThePreviousScene) {
    Scene previous = FullScene();
    // The earlier scene is filled in every part that an older file lacks, so anything not reset by
    // loading would turn up in the result.
    previous.linkName = "link";
    previous.placedCells[1].end = {1, 2, 3};
    Suite suite{previous};
    WriteScene("old", BallScene());
    KeepLines("old.scn", 5201);
    EXPECT_THAT(suite.Edit().Type("wold\r").Row(12), HasSubstr("Old File Version (Pre v1.2) Has Been Loaded"));
    Scene expected = BallScene();
    // The shortened file ends before the labels, so they must come back empty and not as those of
    // the earlier scene.
    expected.labels = {};
    EXPECT_EQ(Saved(suite.Type(" ")), expected);
}

TEST(Loading, ListShowsTheScenesAndLeadsToLoading) {
    Suite suite{BallScene()};
    EXPECT_EQ(suite.Edit().Type("s").Row(3), "ball.scn        demo.scn");
    // In the list x only closes it and does not save, while w goes straight on to the question for
    // a name.
    EXPECT_EQ(suite.Type("x").Entry(2), "    Main Menu");
    EXPECT_EQ(suite.Type("swdemo\r").Entry(25), "File Name > demo");
    EXPECT_THAT(suite.Text(), Not(HasSubstr("Directory")));
}

TEST(Calls, ProgramThatDoesNotRunOrStopsHalfWayLeavesTheScene) {
    // Each script stands in for a program that leaves no answer, breaks off in the middle of one,
    // or removes the file it was given. Error 0 means that the editor goes on without an error
    // box.
    for (const auto& [script, keys, error] : std::vector<std::tuple<std::string, std::string, int>>{
             {"", "i", 0},
             {"", "j", 0},
             {"", "v", 0},
             {"", "f 3\rn", 62},
             {"printf 'PRO\\n1\\n99\\n' >lum.tmp", "i", 62},
             {"printf '1\\n1\\n1\\n0\\n0\\n1\\nother\\n' >lum2.tmp", "v", 62},
             {"rm lum2.tmp", "v", 53},
         }) {
        SCOPED_TRACE(script + keys);
        Suite suite{BallScene()};
        CalledProgramsDo(suite, script);
        EXPECT_EQ(ShownError(suite.Edit().Type(keys)), error);
        EXPECT_EQ(suite.Type(" ").Entry(25), "File Name > BALL");
        // The scene counts as unsaved after a call even when the call failed, although its content
        // is unchanged.
        EXPECT_FALSE(CountsAsSaved(suite));
        EXPECT_EQ(Saved(suite), BallScene());
    }
}

}  // namespace
}  // namespace lumra::testing
