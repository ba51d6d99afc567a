/*
 * Checks the scaling and drawing of a scene by reading single pixels of an off-screen picture. A
 * Drawing draws once when built; tests then compare pixels with points worked out from the
 * coordinates, or change its work and redraw. With four views the middles lie at 119 and 359 both
 * ways: upper left shows X across and Z up, upper right X and Y, lower left Z and Y, lower right
 * the same with Z reversed. One test asks the running editor instead.
 */
#include "scene/views.h"

#include "scene/figures.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;

constexpr auto kBlue = static_cast<Colour>(1);
constexpr auto kGreen = static_cast<Colour>(2);
constexpr auto kPurple = static_cast<Colour>(5);
constexpr auto kBrown = static_cast<Colour>(6);

// Auto scale is off, so that in four views one unit is one pixel.
struct Drawing : Folder, Canvas {
    explicit Drawing(const std::vector<SceneObject>& objects, int layout = kFourViews)
        : work{SceneWith(objects), {.autoScale = false, .viewLayout = layout}, {}} {
        views.RedrawAllObjects();
    }

    void Expect(Colour colour, const std::vector<Point>& points) const {
        for (const Point p : points) EXPECT_EQ(PixelAt(p), colour) << p.x << "," << p.y;
    }

    // Must stay above views, whose initialiser takes it.
    Work work;
    Views views{screen, work, FloorRule::ExtentAndGrid};
};

TEST(ViewScale, GrowsByWholeStepsUntilEverythingFits) {
    const SceneObject floor = Object(ObjectKind::Floor, {}, {{extent, 100}, {gridSize, 30}});
    struct Case {
        SceneObject object;
        DisplaySettings display;
        float scale;
        FloorRule floors = FloorRule::ExtentAndGrid;
    };
    for (const Case& c : std::vector<Case>{
             {Sphere({}, 50), {}, 1.1F},
             {Sphere({}, 50), {.scaleStep = 0.1F}, 0.5F},
             {Sphere({}, 50), {.scaleStep = -2}, 1.1F},
             {Sphere({}, 50), {.viewLayout = kPlanView}, 1.2F},
             {Sphere({}, 500), {.autoScale = false}, 1},
             {Sphere({}, 500), {.autoScale = false, .viewLayout = kLeftView}, 0.2F},
             {Sphere({-12, 0, 0}, 2), {}, 0.1F},
             {Object(ObjectKind::Ring, {0, 100, 0}, {{maxRadius, 30}}), {}, 2.1F},
             {Object(ObjectKind::Polygon, {}, {{corner4Y, 300}}), {}, 3.1F},
             {Object(ObjectKind::Polygon, {}, {{corner4Y, -300}}), {}, 0.1F},
             {floor, {}, 2.1F},
             {floor, {}, 1.1F, FloorRule::ExtentOnly},
             {floor, {}, 0.1F, FloorRule::Ignored},
         }) {
        EXPECT_FLOAT_EQ(ViewScale(SceneWith({c.object}).startTable, c.display, c.floors), c.scale);
    }
}

// Position plus radius is 6e38, beyond the largest float of about 3.4e38. Plain stepping would
// never arrive either: adding 1 to 3e36, or 1e-30 to 0.1, changes nothing in a float.
TEST(ViewScale, HugeValuesAndTinyStepsStillFit) {
    for (const float step : {1.F, 1e-30F}) {
        const float scale = ViewScale(SceneWith({Sphere({3e38F, 0, 0}, 3e38F)}).startTable, {.scaleStep = step}, {});
        EXPECT_THAT(3.4e38F / scale, ::testing::AllOf(::testing::Gt(100), ::testing::Le(110)));
    }
}

// The points are right-hand edges, such as 119 + 10 + 5 = 134 in the first view. The single right
// view has five pixels to a unit, and X does not matter there.
TEST(Views, EachViewMapsItsOwnAxes) {
    Drawing({Sphere({10, 20, 40}, 5)}).Expect(kBlue, {{134, 79}, {374, 99}, {164, 339}, {324, 339}});
    Drawing({Sphere({100, 4, 8}, 2)}, kRightView).Expect(kBlue, {{290, 220}, {270, 220}});
}

TEST(Views, EachKindHasItsFigure) {
    Drawing({Object(ObjectKind::Light, {30, 30, 0})}).Expect(kGreen, {{152, 119 - 1}, {389, 86}});
    Drawing({Object(ObjectKind::ViewPoint, {30, 10, 0}, {{lookAtX, 60}, {lookAtY, 10}})})
        .Expect(Colour::Red, {{386, 109}, {400, 109}, {419, 109}});
    Drawing(
        {Object(ObjectKind::Polygon, {10, 40, 0}, {{corner2X, 50}, {corner2Y, 40}, {corner3X, 50}, {corner4X, 10}})})
        .Expect(kPurple, {{389, 79}, {409, 100}, {369, 100}});
    Drawing({Object(ObjectKind::Cone, {30, 10, 30},
                    {{apexX, 30}, {apexY, 50}, {apexZ, 30}, {baseRadius, 20}, {apexRadius, 5}})})
        .Expect(kBrown, {{169, 89}, {154, 89}, {369, 109}, {394, 69}, {169, 349}, {309, 349}});
}

// The normal selects where the two circles appear: normalA in both lower views, normalB upper
// right, normalC upper left. Elsewhere the ring is a line, probed 14 pixels from its middle,
// between the radii.
TEST(Views, RingIsRoundOnlyAlongItsNormal) {
    const auto ring = [](Field normal) {
        return Object(ObjectKind::Ring, {30, 30, 30}, {{normal, 1}, {minRadius, 10}, {maxRadius, 20}});
    };
    Drawing({ring(normalA)}).Expect(kBrown, {{159, 329}, {169, 329}, {349, 329}, {149, 75}, {389, 75}});
    Drawing({ring(normalB)}).Expect(kBrown, {{399, 89}, {409, 89}, {135, 89}, {149, 315}, {329, 315}});
    Drawing({ring(normalC)}).Expect(kBrown, {{149, 79}, {149, 69}, {375, 89}, {135, 329}, {315, 329}});
    EXPECT_EQ(Drawing({ring(fuzz)}).Count(kBrown), 0);
}

// Extent 60 and grid 20 give lines from -60 to 60, seven in all. A huge floor keeps those at -110,
// 0 and 110, and a tiny grid ends at one line per pixel.
TEST(Views, FloorIsAGridCutDownToTheView) {
    const auto linesAcross = [](float half, float grid) {
        const Drawing drawing({Object(ObjectKind::Floor, {}, {{extent, half}, {gridSize, grid}})});
        int lines = 0;
        for (int x = 3; x < 236; ++x) lines += drawing.PixelAt({x, 110}) == kGreen ? 1 : 0;
        return lines;
    };
    EXPECT_EQ(linesAcross(60, 20), 7);
    EXPECT_EQ(linesAcross(60, 0), 0);
    EXPECT_EQ(linesAcross(1e30F, 110), 3);
    EXPECT_EQ(linesAcross(60, 1e-30F), 121);
}

// Rounding must not lose the closing line at an odd scale: 200 units of side hold ten squares of
// 20, so eleven lines. A side of 90 holds four whole ones, so five.
TEST(Views, FloorWhoseSquaresFillItsSideIsClosedAtEveryScale) {
    for (const auto& [half, grid, lines] : {std::tuple{100.F, 20.F, 11}, {40.F, 10.F, 9}, {45.F, 20.F, 5}}) {
        for (float scale = 1; scale < 4; scale += 0.1F) {
            Canvas canvas;
            DrawFigure(canvas.screen, {scale}, Object(ObjectKind::Floor, {}, {{extent, half}, {gridSize, grid}}),
                       {kGreen, 110, true});
            int fewest = kScreenWidth;  // in a row that runs between two lines
            for (const int y : {117, 118, 119}) {
                const std::span plan(canvas.video->image.pixels[y].data(), 240);
                fewest = std::min(fewest, static_cast<int>(std::ranges::count(plan, kGreen)));
            }
            EXPECT_EQ(fewest, lines) << half << " at scale " << scale;
        }
    }
}

// Objects are drawn in table order, so the small sphere at X -40 is covered by the later large
// one. Highlighting item 1 may only redraw its outline, or item 2 inside it would vanish.
TEST(Views, RedrawnSphereHidesWhatIsBehindItButAHighlightDoesNot) {
    Drawing drawing(
        {Sphere({30, 30, 30}, 20), Sphere({30, 30, 30}, 5), Sphere({-40, 30, 30}, 5), Sphere({-40, 30, 30}, 20)});
    drawing.Expect(Colour::Grey, {{84, 89}});
    drawing.work.state.currentItem = 1;
    drawing.views.HighlightCurrentObject();
    drawing.Expect(Colour::White, {{169, 89}});
    drawing.Expect(kBlue, {{154, 89}, {99, 89}});
    drawing.views.EraseAllObjects();
    EXPECT_EQ(drawing.Count(kBlue), 0);
}

// The point is 144 across and 42 down from the upper left middle, exactly 150 away, yet lies
// inside the circle of the upper right view. Clearing that inside must not come after the first
// outline.
TEST(Views, LargeSphereDoesNotHideItsOwnOutlineInTheNextView) {
    Drawing({Sphere({}, 150)}).Expect(kBlue, {{119 + 144, 119 + 42}});
}

// Item 1 is drawn as a sphere at its end position although its end kind is NotUsed. Item 2 has no
// start kind, so its end values draw nothing.
TEST(Views, GhostsShowEndValuesInTheStartKinds) {
    Drawing drawing({Sphere({30, 30, 0}, 5)});
    drawing.work.scene.endTable[1] = Object(ObjectKind::NotUsed, {60, 30, 0}, {{radius, 8}});
    drawing.work.scene.endTable[2] = Sphere({-60, 30, 0}, 8);
    drawing.views.DrawEndPositions();
    drawing.Expect(Colour::Black, {{427, 89}});
    drawing.Expect(kBlue, {{394, 89}});
    drawing.Expect(Colour::Grey, {{307, 89}});
}

TEST(Views, ScaleBarFollowsTheScale) {
    Drawing drawing({Sphere({}, 200)});
    drawing.Expect(Colour::Black, {{219, 228}, {459, 468}});
    drawing.views.EraseAllObjects();
    drawing.work.display = {.scaleStep = 1.9F};  // fits at scale 2
    drawing.views.RedrawAllObjects();
    drawing.Expect(Colour::Black, {{169, 228}, {150, 230}});
    drawing.Expect(Colour::Grey, {{219, 228}, {200, 230}});
}

// The bar stands for 100 units: 101 pixels at scale 1, 48 at 2.1, and none at 0.1, where it would
// need 1000. It also goes when the arrows are off.
TEST(Views, NoBarOfAnEarlierScaleStays) {
    Drawing drawing({Sphere({}, 5)});
    const auto barLength = [&] {
        return std::count(&drawing.video->image.pixels[470][110], &drawing.video->image.pixels[470][230],
                          Colour::Black);
    };
    const auto redrawWith = [&](float size) {
        drawing.work.display = {};
        drawing.work.scene.startTable[1][radius] = size;
        drawing.views.RedrawAllObjects();
    };
    EXPECT_EQ(barLength(), 101);
    redrawWith(5);  // scale 0.1
    EXPECT_EQ(barLength(), 0);
    redrawWith(200);  // scale 2.1
    EXPECT_EQ(barLength(), 48);
    drawing.work.state.arrows = false;
    redrawWith(100);
    EXPECT_EQ(barLength(), 0);
}

// Extent plus grid size is 15, which needs scale 1.1. Extent alone fits at 0.1, where the bar is
// too long to be drawn.
TEST(Views, AnimationEditorShowsOnlyTheBarOfItsOwnScale) {
    Suite suite{SceneWith({Object(ObjectKind::Floor, {}, {{extent, 10}, {gridSize, 5}})})};
    EXPECT_EQ(suite.Edit().PixelAt({150, 470}), Colour::Black);  // the editor counts the grid size in: scale 1.1
    EXPECT_EQ(suite.Type("i 1\r").PixelAt({150, 470}), Colour::Grey);
}

TEST(Views, TitlesLeanAndStandInTheirFrames) {
    Drawing drawing({});
    TextWriter solid;
    // Five letters of 8 columns by 13 rows make 520 values. The top row spans 344 to 383 and the
    // bottom one 336 to 375, so the title leans by 8 pixels. A short title uses the first letter's
    // 104 values, and 103 are too few.
    for (int i = 0; i < 520; ++i) solid.Number(5);
    solid.Save("Front.dat");
    drawing.views.RedrawAllObjects();
    drawing.Expect(kPurple, {{344, 9}, {383, 9}, {336, 21}, {375, 21}});
    drawing.Expect(Colour::White, {{319, 4}});

    drawing.work.display = {.shortTitles = true, .viewLayout = kFrontView};
    drawing.views.RedrawAllObjects();
    EXPECT_EQ(drawing.Count(kPurple), 104);
    drawing.Expect(kPurple, {{234, 9}});
    drawing.Expect(Colour::White, {{199, 4}});

    KeepLines("Front.dat", 103);
    EXPECT_EQ(ErrorOf([&] { drawing.views.RedrawAllObjects(); }), Error::InputPastEnd);
    drawing.work.display.windowTitles = false;
    EXPECT_EQ(ErrorOf([&] { drawing.views.RedrawAllObjects(); }), std::nullopt);
}

}  // namespace
}  // namespace lumra::testing
