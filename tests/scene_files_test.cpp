/*
 * Pins the line-by-line layout of the files that the programs save and exchange. Scenes and
 * libraries are written and read back, then damaged in chosen lines to see that reading fails with
 * the right error. The hand-over file lum.tmp has a different layout for each target and direction
 * and is overwritten by each write, so its lines are checked before the next write. The same table
 * of 50 slots with 51 values recurs throughout, and most line numbers follow from it.
 */
#include "support/testing.h"

namespace lumra::testing {
namespace {

// A different value in every block, so that a block out of place shows.
Scene MarkedScene() {
    // Slots 1 and 50 are the ends of the table, so a block that starts or stops one slot off is
    // noticed.
    Scene scene = SceneWith({With(Sphere({1, 2, 3}), {{Field::reserved38, 38}, {Field::checker, -1}})});
    scene.startTable[50] = Object(ObjectKind::Cone, {}, {{Field::checker, 50}});
    // This makes the end table differ from the start table, so swapping the two cannot pass.
    scene.endTable[1][Field::posX] = 77;
    scene.labels[50] = "with, comma";
    scene.placedCells[2] = {"tree", {"1e2", "-5", "z"}, {7, 8, 9}, 4, 5};
    scene.frameCount = 12;
    scene.linkName = "link";
    return scene;
}

void ExpectLines(const std::string& file, std::size_t count, const std::map<std::size_t, std::string>& expected) {
    // Expected line numbers count from 1, as in an editor. The size must match first, or the
    // lookup below could run past the end.
    const std::vector<std::string> lines = LinesOf(file);
    ASSERT_EQ(lines.size(), count);
    for (const auto& [number, line] : expected) EXPECT_EQ(lines[number - 1], line) << "line " << number;
}

TEST(SceneFile, HoldsEveryValueInItsPlace) {
    Folder folder;
    WriteScene("ball", MarkedScene());
    // The start table takes 50 * 51 = 2550 lines and the texts of the placed cells the next 100.
    // The end table runs from 2651 to 5200, followed by the frame count, 100 lines of cell
    // numbers, 50 labels from 5302 on and the link name. Numbers keep a blank in place of a plus
    // sign.
    ExpectLines("ball.scn", 5352,
                {{1, " 1 "},
                 {2, " 10 "},
                 {5, " 3 "},
                 {39, " 38 "},
                 {51, "-1 "},
                 {2500, " 8 "},
                 {2550, " 50 "},
                 {2553, "tree"},
                 {2554, "1e2"},
                 {2593, "-5"},
                 {2594, "z"},
                 {2653, " 77 "},
                 {5201, " 12 "},
                 {5207, " 7 "},
                 {5211, " 5 "},
                 {5302, "Item 1"},
                 {5352, "link"}});
    EXPECT_THAT(ReadFile("ball.scn"), StartsWith(" 1 \r\n 10 \r\n"));
    // The whole scene has to survive the round trip, including the label with a comma in it.
    EXPECT_EQ(ReadScene("BALL").scene, MarkedScene());
}

TEST(SceneFile, DamageIsErrorSixtyTwo) {
    Folder folder;
    for (const auto& [number, line] : std::vector<std::pair<int, std::string>>{
             {1, "10"}, {1, "-1"}, {52, "1.5"}, {2651, "12"}, {2, "1E39"}, {2, "nan"}, {2, "junk"}, {5201, "100"}}) {
        WriteScene("ball", MarkedScene());
        ReplaceLine("ball.scn", number, line);
        EXPECT_EQ(ErrorOf([] { ReadScene("ball"); }), Error::InputPastEnd) << line;
    }
    // With 5351 lines only the link name is missing. A reader that does not want the labels never
    // gets that far and succeeds; the other lengths fail for both.
    for (const int kept : {0, 2550, 5200, 5202, 5351}) {
        WriteScene("ball", MarkedScene());
        KeepLines("ball.scn", kept);
        EXPECT_EQ(ErrorOf([] { ReadScene("ball"); }), Error::InputPastEnd) << kept;
        EXPECT_EQ(ErrorOf([] { ReadScene("ball", SceneExtent::WithoutLabels); }).has_value(), kept != 5351);
    }
}

TEST(HandOver, EachProgramGetsAndGivesItsOwnLines) {
    using enum HandOverTarget;
    Folder folder;
    const Work work{MarkedScene(), {true, false, 0.1F, false, 3}, {"ball", 4, 2.5F, false, true, true, 900, 2, 53, 6}};
    WriteHandOver(CommandLine, work);
    ExpectLines("lum.tmp", 2808,
                {{1, " 1 "},
                 {2, " 3 "},
                 {3, " 0 "},
                 {4, " .1 "},
                 {5, " 0 "},
                 {6, "ball"},
                 {8, " 10 "},
                 {2559, "tree"},
                 {2662, " 7 "},
                 {2757, "Item 1"},
                 {2807, " 1 "},
                 {2808, " 900 "}});
    // The file still holds what was handed over. An answer starts with the line PRO, so this one
    // must not be taken for an answer.
    EXPECT_FALSE(ReadHandBack(CommandLine, {}));
    WriteHandOver(AnimationEditor, work);
    // The first 2806 lines have the same layout; the end table follows from 2807, then three
    // closing lines instead of two.
    ExpectLines("lum.tmp", 5359, {{2809, " 77 "}, {5357, " 3 "}, {5359, " 900 "}});

    WriteHandBack(CommandLine, work);
    // The mark PRO, 2550 lines of table, 200 of cells and 50 labels make 2801. The library manager
    // adds a name, and the animation editor adds the end table and one number.
    ExpectLines("lum.tmp", 2801, {{1, "PRO"}, {3, " 10 "}, {2752, "Item 1"}});
    WriteHandBack(LibraryManager, work);
    ExpectLines("lum.tmp", 2802, {{2802, "ball"}});
    WriteHandBack(AnimationEditor, work);
    ExpectLines("lum.tmp", 5352, {{2804, " 77 "}, {5352, " 3 "}});

    WriteCompilerHandOver(work);
    EXPECT_THAT(LinesOf("lum.tmp"), ElementsAre("ball", " 1 ", " 900 ", "link"));
    WriteCliSettings(work);
    EXPECT_THAT(LinesOf("lum2.tmp"), ElementsAre(" 6 ", " 0 ", " 1 ", " 0 ", " 4 ", " 2.5 ", "ball", " 53 ", " 1 ",
                                                 " 0 ", " 2 ", " .1 ", " 1 "));
    WriteEditorSettings(work.display);
    EXPECT_THAT(LinesOf("lumrascn.cfg"), ElementsAre(" 1 ", " 0 ", " .1 ", " 0 ", " 3 "));
}

TEST(CellLibrary, FindsTheFirstOfANameAndNoticesDamageOnlyOnItsWay) {
    Folder folder;
    std::vector<Cell> cells = CellsOf(3, BallScene().startTable);
    // Two cells now share a name, and the search must return the earlier one.
    cells[1].name = "cell1";
    WriteLibrary("trees", cells);
    // After the count, each cell takes a title, a name and 2550 values. Names are stored in
    // capitals, yet Find accepts them in lower case.
    ExpectLines("trees.lib", 1 + 3 * 2552, {{1, " 3 "}, {2, "Title 1"}, {3, "CELL1"}, {4, " 0 "}, {8, "-100 "}});
    EXPECT_EQ(CellLibrary("trees").Find("other"), nullptr);

    KeepLines("trees.lib", 6000);
    CellLibrary library("trees");
    EXPECT_EQ(library.Find("cell1")->title, "Title 1");
    EXPECT_EQ(ErrorOf([&] { library.Find("cell3"); }), Error::InputPastEnd);
    // A bad count is noticed on opening, before any search.
    for (const char* count : {"21", "-1", "1.5"}) {
        ReplaceLine("trees.lib", 1, count);
        EXPECT_EQ(ErrorOf([] { CellLibrary("trees"); }), Error::InputPastEnd) << count;
    }
}

TEST(DeliveredFiles, DemoHasEveryKindAndTextureAndMoves) {
    Folder folder;
    const Scene demo = ReadScene("demo").scene;
    for (int kind = 1; kind <= 9; ++kind) EXPECT_GT(CountKinds(demo.startTable, {static_cast<ObjectKind>(kind)}), 0);
    for (const Field texture : {Field::marble, Field::wood, Field::checker}) {
        EXPECT_TRUE(std::ranges::any_of(demo.startTable, [&](auto& object) { return object.HasTexture(texture); }));
    }
    EXPECT_GT(demo.frameCount, 0);
    // Different start and end tables are what makes the demo move.
    EXPECT_NE(demo.startTable, demo.endTable);
    EXPECT_NE(CellLibrary(ReadLibraryName()).Find("snowmn"), nullptr);
}

}  // namespace
}  // namespace lumra::testing
