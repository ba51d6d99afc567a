/*
 * Plays the library manager from hand-over to hand-back. Managing writes a library and a hand-over
 * file, starts lumralib and opens the library; the tests then type, click and count beeps, and
 * Leave ends the program and returns the work it handed back. Work goes in and out through files,
 * so the tests inspect those as well as the picture. The last tests judge the drawing, the first
 * of them by single blue pixels.
 */
#include <sys/stat.h>

#include "support/testing.h"

namespace lumra::testing {
namespace {

constexpr HandOverTarget kTarget = HandOverTarget::LibraryManager;
constexpr auto kBlue = static_cast<Colour>(1);

// At the library menu, in a library NEW of so many cells, each a small sphere.
struct Managing : Suite {
    // The files must exist before Start, because the program needs the hand-over at once and then
    // the library that Answer names.
    Managing(const Work& work, int cells) {
        WriteLibrary("new", CellsOf(cells, SceneWith({Sphere({}, 20)}).startTable));
        WriteHandOver(kTarget, work);
        Start("lumralib").Answer("NEW");
    }

    Work Leave() {
        Type("z");
        return ReadHandBack(kTarget, {}).value();
    }
};

// Slot 2 has offsets but no name and therefore counts as free; slot 3 holds odd texts that count
// as 100, 0 and 0.
Scene PlacedScene() {
    Scene scene = BallScene();
    scene.placedCells[1] = {"cell1", {"1", "2", "3"}};
    scene.placedCells[2] = {"", {"4", "5", "6"}};
    scene.placedCells[3] = {"cell2", {"1e2", "", "x"}};
    return scene;
}

TEST(LibraryManager, AddsTheSceneWithoutItsViewPointAndDeletesByNumber) {
    Managing suite(WorkOn(BallScene()), 2);
    EXPECT_EQ(suite.Type("aMy ball\r").Entry(22), "Cells   > 3");
    EXPECT_EQ(suite.Entry(23), "Lib Size> " + std::to_string(ReadFile("new.lib").size()));
    Cell added{"My ball", "ball", BallScene().startTable};
    added.objects[1].kind = ObjectKind::NotUsed;
    EXPECT_EQ(CellLibrary("new").CellAt(3), added);

    // Cell 4 does not exist and an empty answer names none, which makes the two beeps. Deleting
    // cell 2 moves My ball from 3 to 2.
    suite.Type("g4\rg\rg2\rf");
    EXPECT_EQ(suite.Beeps(), 2);
    EXPECT_THAT(suite.From({5, 7}), StartsWith(" 1  Title 1               CELL1.scn"));
    EXPECT_THAT(suite.From({6, 7}), StartsWith(" 2  My ball               ball.scn"));
    EXPECT_THAT(suite.From({24, 7}), StartsWith(" 20 Empty Slot"));
    EXPECT_EQ(suite.Type("g1\rg1\rg").InkAt({10, 65}), Colour::Grey);
    EXPECT_EQ(ReadFile("new.lib"), " 0 \r\n");
    EXPECT_EQ(suite.Leave().scene.startTable, BallScene().startTable);
    EXPECT_EQ(ReadLibraryName(), "NEW");
    EXPECT_THAT(suite.NewFiles(), ElementsAre("lum.tmp", "new.lib"));
}

TEST(LibraryManager, FullLibraryTakesNoMore) {
    Managing suite(WorkOn(BallScene()), 20);
    EXPECT_EQ(suite.InkAt({4, 65}), Colour::Grey);
    EXPECT_EQ(suite.Type("a\r").Beeps(), 1);
    EXPECT_EQ(CellLibrary("new").count(), 20);
}

TEST(LibraryManager, SceneCannotBeAddedUnderANameThatCouldNotBePlaced) {
    for (const auto& [name, beeps] : {std::pair<std::string, int>{"", 0}, {"MYHOUSE", 1}}) {
        Managing suite({BallScene(), {}, {.sceneName = name}}, 0);
        EXPECT_EQ(suite.Entry(4), "A) Add '" + name + "'");
        EXPECT_EQ(suite.InkAt({4, 65}), Colour::Grey);
        EXPECT_THAT(suite.Type("a").Text(), Not(HasSubstr("Answer/Reply")));
        EXPECT_EQ(suite.Beeps(), beeps);
    }
}

TEST(LibraryManager, NewLibraryNeverEmptiesOneThatHoldsCells) {
    Managing suite(WorkOn(BallScene()), 1);
    WriteLibrary("empty", {});
    ReplaceFile("broken.lib", "21\ncells worth saving");
    // The bare Enter, LumraScn and broken each beep and ask again. The library empty holds no
    // cells, so it is accepted and the menu returns, which is why i is typed again before Fresh.
    suite.Type("i\r").Answer("LumraScn").Answer("broken").Answer("empty").Type("i").Answer("Fresh");
    EXPECT_EQ(suite.Beeps(), 3);
    EXPECT_EQ(suite.Entry(22), "Cells   > 1");
    EXPECT_EQ(ReadFile("fresh.lib"), " 0 \r\n");
}

TEST(LibraryManager, NewLibraryWithAnImpossibleNameIsAskedForAgain) {
    Managing suite(WorkOn(BallScene()), 0);
    EXPECT_EQ(suite.Type("i").Answer("my lib").Answer("").Answer("../up").Beeps(), 3);
    EXPECT_EQ(Prompt(suite), "New Library Name ?");
}

TEST(LibraryManager, SlotListIsTheSameListAfterAMiss) {
    Managing suite(WorkOn(PlacedScene()), 2);
    // Both clicks carry the number read here. Column 7 misses and beeps; column 8 must still be
    // accepted, so a miss may not give the list a new number.
    const DialogueNumber list = suite.Type("c").image().dialogue;
    for (const int column : {7, 8}) {
        suite.Send({.left = true, .pointer = Suite::MiddleOf({5, column}), .dialogue = list});
    }
    EXPECT_EQ(suite.Beeps(), 1);
    EXPECT_THAT(suite.From({5, 11}), StartsWith("Empty Slot"));
}

TEST(LibraryManager, ExtractingReplacesTheObjectsAndTheName) {
    Managing suite(WorkOn(PlacedScene()), 2);
    EXPECT_THAT(suite.Type("l2\r\rl3\r").Answer("y").Entry(4), EndsWith("'ball'"));
    EXPECT_EQ(suite.Beeps(), 1);
    suite.Type("l2\r").Answer("x");
    const Work work = suite.Leave();
    EXPECT_EQ(work.state.sceneName, "A_CELL");
    EXPECT_EQ(work.scene.startTable, SceneWith({Sphere({}, 20)}).startTable);
    EXPECT_EQ(work.scene.labels, PlacedScene().labels);
    EXPECT_EQ(work.scene.placedCells, PlacedScene().placedCells);
}

TEST(LibraryManager, DamagedOrMissingLibraryEndsItButTheSceneGoesBack) {
    for (const char* keys : {"l2\r\by\r", "a\r", "g1\r", "f", "h"}) {
        for (const bool missing : {false, true}) {
            Managing suite(WorkOn(PlacedScene()), 2);
            // Makes a change that is not yet handed over. It lands in slot 2, the first free one,
            // and must reach the hand-back although the library fails afterwards.
            suite.Type("btree\r7\r8\r9\r");
            missing ? DeleteFile("new.lib") : KeepLines("new.lib", 4000);
            EXPECT_THAT(suite.Type(keys).Text(), HasSubstr(missing ? "Library Not Found" : "Rebuild Library NEW.lib"));
            EXPECT_EQ(suite.RightClick().ExitStatus(), 1);
            EXPECT_EQ(ReadHandBack(kTarget, {}).value().scene.placedCells[2], (PlacedCell{"tree", {"7", "8", "9"}}));
            EXPECT_EQ(ReadLibraryName(), "lumrascn");
            EXPECT_TRUE(missing ? !FindFile("new.lib") : LinesOf("new.lib").size() == 4000);
        }
    }
}

TEST(LibraryManager, HandOverThatWasNotReadIsNotHandedBack) {
    Suite suite;
    WriteHandOver(kTarget, WorkOn(BallScene()));
    // A hand-over cut short leaves only part of a scene to read; handing that back would replace
    // the editor's whole one.
    KeepLines("lum.tmp", 100);
    EXPECT_EQ(suite.Start("lumralib").Type(" ").ExitStatus(), 1);
    EXPECT_FALSE(ReadHandBack(kTarget, {}));
}

TEST(LibraryManager, LibraryThatCannotBeOpenedEndsIt) {
    Suite suite;
    mkdir("folder.lib", 0777);
    for (const auto& [keys, error] : {std::pair{"\b\r", 53}, {"\x1b", 64}}) {
        WriteHandOver(kTarget, WorkOn(BallScene()));
        EXPECT_EQ(ShownError(suite.Start("lumralib").Type(keys)), error);
        EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
    }
    WriteHandOver(kTarget, WorkOn(BallScene()));
    EXPECT_EQ(suite.Start("lumralib").Answer("folder").Type("  ").ExitStatus(), 1);
}

TEST(LibraryManager, NameFileThatCannotBeWrittenDoesNotKeepTheSceneFromTheEditor) {
    Managing suite(WorkOn(PlacedScene()), 0);
    // The file has to go first, or mkdir would find the name taken; the folder then makes writing
    // the library name fail.
    DeleteFile("library.def");
    mkdir("library.def", 0777);
    EXPECT_FALSE(suite.Type("z ").Running());
    EXPECT_EQ(ReadHandBack(kTarget, {}).value().scene.placedCells, PlacedScene().placedCells);
}

TEST(PlacedCells, TakeTheFirstFreeSlotAndKeepAnswersGivenBeforeEsc) {
    Managing suite(WorkOn(PlacedScene(), false), 2);
    // The empty name beeps. Then tree takes slot 2, and Esc at the second offset leaves the 5 and
    // 6 that stood there.
    suite.Type("b\rtree\r-7\r\x1b").Type("e");
    EXPECT_EQ(suite.Beeps(), 1);
    EXPECT_THAT(suite.From({6, 7}), StartsWith(" 2  tree   X:-7    Y:5     Z:6"));
    // The overflow comes after the name was entered, so slot 4 keeps big with empty offsets;
    // sixteen more cells then fill slots 5 to 20.
    EXPECT_EQ(ShownError(suite.Type("bbig\r1E99\r")), 6);
    suite.Type(" ");
    for (int slot = 5; slot <= 20; ++slot) suite.Type("bx\r\r\r\r");
    EXPECT_EQ(suite.Type("b").Beeps(), 2);
    EXPECT_EQ(suite.Leave().scene.placedCells[4], (PlacedCell{"big", {}}));
}

TEST(PlacedCells, ArePickedByNumberWithoutAMouse) {
    Managing suite(WorkOn(PlacedScene(), false), 2);
    suite.Type("d 2\r 21\r 1\r");
    EXPECT_EQ(suite.Beeps(), 2);
    // The 0 is added to the 1 already in the box, giving 10. Then k copies the offsets to the end
    // values, also for slot 3, whose name c has just removed. Slot 5 gets end values without
    // holding a cell.
    suite.Type("0\r\r\r").Type("c 3\r").Type("k").Answer("y").Type("j 5\r10\r\r-5\r");
    EXPECT_THAT(suite.From({9, 45}), StartsWith(" 5  X: 10   Y: 0    Z:-5"));
    suite.Type(" \x1b");
    const PlacedCells cells = suite.Leave().scene.placedCells;
    EXPECT_EQ(cells[1], (PlacedCell{"cell1", {"10", "2", "3"}, {10, 2, 3}}));
    EXPECT_EQ(cells[3], (PlacedCell{"", {"1e2", "", "x"}, {100, 0, 0}}));
    EXPECT_EQ(cells[5].end, (Triple{10, 0, -5}));
}

TEST(PlacedCells, ArePickedUnderThePointerWithAMouse) {
    Managing suite(WorkOn(PlacedScene()), 2);
    // Slot 2 is empty, column 10 lies beside the mark, row 25 is below slot 20 in row 24, and the
    // x makes the fourth beep.
    suite.ClickEntry(7).Click({6, 8}).Click({5, 10}).Click({25, 8}).Type("x");
    EXPECT_EQ(suite.Beeps(), 4);
    EXPECT_EQ(AnswerLine(suite.Click({7, 9})), "1e2-");
    suite.RightClick().ClickEntry(6).RightClick().ClickEntry(6).Send({.key = 'x', .pointer = Suite::MiddleOf({5, 8})});
    suite.ClickEntry(15).Click({24, 8}).Type("1\r2\r3\r").RightClick();
    const PlacedCells cells = suite.Leave().scene.placedCells;
    EXPECT_EQ(cells[1].name, "");
    EXPECT_EQ(cells[3].name, "cell2");
    EXPECT_EQ(cells[20].end, (Triple{1, 2, 3}));
}

TEST(LibraryView, ZoomsOutForPlacedCellsAndStaysSo) {
    Scene scene = SceneWith({Sphere({}, 10)});
    scene.placedCells[2] = {"cell1", {"500", "0", "0"}};
    Managing suite(WorkOn(scene), 1);
    const auto blueAt = [&](int x) { return suite.PixelAt({x, 119}) == kBlue; };
    // The scale is units per pixel and 119 the centre: a radius of 10 at 0.1 gives 100 pixels. At
    // 5 the cell at 500 has its middle 100 pixels out and its radius of 20 adds 4, while the
    // scene's own sphere shrinks to 2.
    EXPECT_TRUE(blueAt(119 + 100));  // scale 0.1
    suite.Type("h");
    EXPECT_TRUE(blueAt(119 + 100 + 4));  // scale 5: the cell
    suite.Type("k\r");
    EXPECT_TRUE(blueAt(119 + 2));
    EXPECT_FALSE(blueAt(119 + 100 + 4));
    suite.TypeAhead("hx").Settle();  // the key stops the drawing after the first slot
    EXPECT_TRUE(blueAt(119 + 10));
}

TEST(LibraryView, AbsurdOffsetAndStepStillDraw) {
    Work work = WorkOn(BallScene());
    // A step of 0 never changes the scale, and 1E30 is far beyond the reach of ordinary steps, so
    // the search for a fitting scale has to end without finding one.
    work.display.scaleStep = 0;
    work.scene.placedCells[1] = {"cell1", {"1E30", "0", "0"}};
    Managing suite(work, 1);
    EXPECT_EQ(suite.Type("h").Entry(2), "  Library Menu");
    EXPECT_EQ(ShownError(suite), 0);
}

}  // namespace
}  // namespace lumra::testing
