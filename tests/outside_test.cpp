/*
 * Turns object tables into scene text, traces that text and judges the pixels that come out. The
 * earlier tests mostly stay in memory: a table goes through WriteScene, ParseScene and Render, and
 * the picture is compared with an outline, a sampled pixel or a second picture. The later ones run
 * the tracer, the converter and the viewer in a scratch Folder, where they pass work on by file
 * name: demo0.v, demo0.ppm, demo0.gif. Many expected pixels follow from the geometry, so a change
 * of size, angle or eye position calls for new sums.
 */
#include "compiler/scene_text.h"
#include "outside/gif.h"
#include "outside/quantise.h"
#include "outside/render.h"
#include "outside/scene_parser.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;
using outside::Picture;

// In order: dialect, angle, width, height, antialiasing. At 48 by 36 the pixel (24, 18), which
// several tests sample, touches the middle of the picture.
const compiler::TextOptions kSmall{"2", "45", "48", "36", "corners"};

// The banner's six lines count in the line numbers the tracer reports, so leaving it out would
// shift the expected complaints. Callers pass complete objects, since WriteScene stops at a faulty
// one and its message is not read here.
std::string TextOf(const ObjectTable& objects, const compiler::TextOptions& options = kSmall) {
    std::string text = compiler::Banner(options.version);
    compiler::WriteScene(text, {objects}, options);
    return text;
}

Picture PictureOf(const ObjectTable& objects, const compiler::TextOptions& options = kSmall, int depth = 10) {
    return outside::Render(outside::ParseScene(TextOf(objects, options)), depth);
}

// What the object covers when it glows, as twelve rows of sixteen characters.
std::string Silhouette(const SceneObject& object, const SceneObject& view = ViewPoint(), const char* angle = "90") {
    // Ambient red shows the object without any light in the scene.
    const Scene scene = SceneWith({view, With(object, {{ambientR, 1}, {colorR, 0}})});
    const Picture picture = PictureOf(scene.startTable, {"1", angle, "16", "12", "adaptive"});
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x) row += picture.At(x, y).red > 128 ? '#' : '.';
        // Empty rows are dropped, and the row number in front still fixes the height of the shape.
        if (row.find('#') != std::string::npos) rows += std::to_string(y) + ":" + row + " ";
    }
    return rows;
}

// Corners are given in outline order; the arrow head below depends on it for its notch.
SceneObject Polygon(const std::array<Triple, 4>& corners) {
    SceneObject polygon = Object(ObjectKind::Polygon);
    for (int i = 0; i < 4; ++i) polygon.SetTriple(kPolygonCorners[i], corners[i]);
    return polygon;
}

// From 100 away at 90 degrees the picture spans 200 by 150, so a pixel is 12.5 units.
TEST(RayTracer, PictureAgreesWithTheEditorsViews) {
    // x from 25 to 75 is 2 to 6 pixels right of the middle, hence columns 10 to 13; y from 50 down
    // to 25 is 4 to 2 pixels above it, hence rows 2 and 3.
    EXPECT_EQ(Silhouette(Polygon({{{25, 50, 0}, {75, 50, 0}, {75, 25, 0}, {25, 25, 0}}})),
              "2:..........####.. 3:..........####.. ");
    // Looking straight down the y axis leaves y useless as the upward direction of the picture.
    // The expected rows demand that greater z then lies higher.
    const SceneObject above = Object(ObjectKind::ViewPoint, {0, 100, 0});
    EXPECT_EQ(Silhouette(Polygon({{{25, 0, 50}, {75, 0, 50}, {75, 0, 25}, {25, 0, 25}}}), above),
              "2:..........####.. 3:..........####.. ");
}

TEST(RayTracer, ShapesHaveTheirOutlines) {
    // The four middle pixels have their centres 8.8 units from the axis, inside the radius of 13;
    // the next ones are 19.8 away.
    EXPECT_EQ(Silhouette(Sphere({}, 13)), "5:.......##....... 6:.......##....... ");
    // Only pixel centres between 12 and 25 units out are hit: 19.8 is in, while 8.8 falls in the
    // hole and 26.5 outside. Normals are not swapped like positions, so normalB points along the
    // scene's z axis and turns the ring to the eye.
    EXPECT_EQ(Silhouette(Object(ObjectKind::Ring, {}, {{normalB, 1}, {minRadius, 12}, {maxRadius, 25}})),
              "4:.......##....... 5:......#..#...... 6:......#..#...... 7:.......##....... ");
    EXPECT_EQ(Silhouette(Object(ObjectKind::Cone, {-50, 0, 0}, {{apexX, 50}, {baseRadius, 12}, {apexRadius, 12}})),
              "5:....########.... 6:....########.... ");
    // At row 6, y is about -6, where the notch is open from x = -37 to 37. A tracer that took
    // polygons for convex would fill it.
    const std::string arrowHead = Silhouette(Polygon({{{-90, -50, 0}, {0, 70, 0}, {90, -50, 0}, {0, 25, 0}}}));
    EXPECT_THAT(arrowHead, HasSubstr("2:......####...... "));
    EXPECT_THAT(arrowHead, ::testing::ContainsRegex("6:\\.+#+\\.\\.\\.\\.+#+\\.+ "));  // the notch stays open
}

TEST(RayTracer, BothDialectsAndEveryRunGiveOnePicture) {
    Folder folder;
    const ObjectTable demo = ReadScene("demo").scene.startTable;
    // The first call uses dialect 2. Each call traces afresh, so exact equality also rules out a
    // result that varies from run to run.
    EXPECT_TRUE(PictureOf(demo) == PictureOf(demo, {"1", "45", "48", "36", "corners"}));
}

TEST(RayTracer, EveryValueOfASceneShowsInItsPicture) {
    // Both bumps start with an amplitude, because a changed centre, scale or phase of an absent
    // bump could not show.
    const Values bumps{{waveCenterX, 5}, {waveCenterZ, -3}, {waveLength, 9}, {waveAmplitude, .2F},
                       {waveDamping, 1}, {noiseScale, 9},   {noiseTerms, 1}, {noiseAmplitude, .2F}};
    // Some transparency is needed for ior to matter, and a checker size for the checker texture to
    // compile.
    const SceneObject ball = With(With(Sphere({0, 25, 0}, 25), bumps), {{transparentB, .4F}, {checkerSize, 9}});
    // Slots count from 1, so the item numbers in the table below follow this list: 2 is the light,
    // 3 the ball, 4 the floor, 5 the haze and 6 the ambient light.
    const ObjectTable base = SceneWith({With(ViewPoint(), {{posY, 40}, {lookAtY, 20}}), Light(), ball,
                                        Object(ObjectKind::Floor, {}, {{extent, 200}, {gridSize, 20}, {colorR, 1}}),
                                        Object(ObjectKind::Haze), Object(ObjectKind::Ambient)})
                                 .startTable;
    const Picture plain = PictureOf(base);
    for (const auto& [item, field, value] : std::vector<std::tuple<int, Field, float>>{
             {2, falloff, 2},        {2, colorG, 0},       {3, colorG, 1},         {3, ambientG, .3F},
             {3, specularG, .8F},    {3, shine, 20},       {3, transparentR, .9F}, {3, ior, 1.5F},
             {3, fuzz, .3F},         {3, waveCenterY, 30}, {3, waveLength, 5},     {3, waveAmplitude, .6F},
             {3, waveDamping, .5F},  {3, wavePhase, .5F},  {3, noiseScale, 3},     {3, noiseOffset, .5F},
             {3, noiseAmplitude, 1}, {3, noiseTerms, 4},   {3, marble, -1},        {3, wood, -1},
             {3, checker, -1},       {4, gridSize, 9},     {4, specularB, .5F},    {4, marble, -1},
             {5, colorB, 1},         {5, density, .2F},    {6, colorR, .2F}}) {
        // Each row starts from a fresh copy, so one change cannot hide behind another.
        ObjectTable changed = base;
        changed[item][field] = value;
        EXPECT_FALSE(PictureOf(changed) == plain) << "item " << item << ", field " << static_cast<int>(field);
    }
    EXPECT_FALSE(PictureOf(base, {"2", "45", "48", "36", "adaptive"}) == plain);
    EXPECT_FALSE(PictureOf(base, kSmall, 1) == plain);
}

TEST(RayTracer, OpaqueBodiesCastShadowsAndGlassTintsThem) {
    // The light stands straight above the ball and the sampled pixel looks at the floor beneath
    // it. The line of sight passes about 44.7 units from the ball's centre, so a ball smaller than
    // that does not cover the spot.
    const auto floorUnder = [](const Values& values) {
        return PictureOf(SceneWith({With(ViewPoint(), {{posY, 50}}), With(Light(), {{posX, 0}, {posY, 90}, {posZ, 0}}),
                                    Object(ObjectKind::Floor, {}, {{extent, 50}, {colorR, 1}, {colorG, 1}}),
                                    With(Sphere({0, 50, 0}), values)})
                             .startTable)
            .At(24, 18);
    };
    EXPECT_EQ(floorUnder({}), Rgb{});
    EXPECT_GT(floorUnder({{transparentG, 1}}).green, 250);
    // The floor reflects red as well as green, so a red of 0 shows that the glass filtered the
    // light.
    EXPECT_EQ(floorUnder({{transparentG, 1}}).red, 0);
}

TEST(RayTracer, LightAndHazeDoNotDependOnTheLookAtPointAndSuitAnyUsualSize) {
    // Everything is scaled by the unit except falloff and density, so brightness must hold up in a
    // scene five times as large.
    for (const float unit : {1.F, 5.F}) {
        const auto middleWith = [&](float lookAt) {
            const Scene scene = SceneWith({With(ViewPoint(), {{posZ, -100 * unit}, {lookAtZ, lookAt * unit}}),
                                           With(Light(), {{posX, 0}, {posY, 0}, {posZ, -100 * unit}, {falloff, 2}}),
                                           Object(ObjectKind::Haze, {}, {{density, .1F}}), Sphere({}, 20 * unit)});
            return PictureOf(scene.startTable).At(24, 18);
        };
        EXPECT_GT(middleWith(0).red, 128);
        // With the eye at -100, these look-at points are 2 and 1000 units ahead in the same
        // direction, so the view is the same and the brightness must be too.
        for (const float lookAt : {-98.F, 900.F}) EXPECT_EQ(middleWith(lookAt), middleWith(0));
    }
}

TEST(RayTracer, ShapesInOnePlaneHaveOneWinnerAndItIsNeverTheFloor) {
    const auto greenPixels = [](const SceneObject& first, const SceneObject& second) {
        const Scene scene = SceneWith({Object(ObjectKind::ViewPoint, {13, 90, -70}), first, second});
        return std::ranges::count_if(PictureOf(scene.startTable).pixels, [](Rgb pixel) { return pixel.green > 250; });
    };
    // Floor, ring and mat all lie in the plane y = 0. The floor glows red and the others green, so
    // a lost tie shows as missing green pixels.
    const SceneObject floor = Object(ObjectKind::Floor, {}, {{extent, 100}, {ambientR, 1}});
    const SceneObject ring = Object(ObjectKind::Ring, {}, {{normalC, 1}, {maxRadius, 30}, {ambientG, 1}});
    const SceneObject mat = With(Polygon({{{-40, 0, 45}, {45, 0, 40}, {40, 0, -45}, {-45, 0, -40}}}), {{ambientG, 1}});
    for (const SceneObject& shape : {ring, mat}) {
        // Without this guard the comparisons below could pass as 0 equals 0. An empty object
        // stands for an unused slot.
        ASSERT_GT(greenPixels(shape, {}), 100);
        EXPECT_EQ(greenPixels(shape, floor), greenPixels(shape, {}));
        EXPECT_EQ(greenPixels(floor, shape), greenPixels(shape, {}));
    }
    const SceneObject darkMat = With(mat, {{ambientG, 0}});
    // Between two shapes that are not floors the later slot wins: the ring shows in full when it
    // comes second and vanishes under the larger mat when it comes first.
    EXPECT_EQ(greenPixels(darkMat, ring), greenPixels(ring, {}));
    EXPECT_EQ(greenPixels(ring, darkMat), 0);

    const SceneObject greenFloor = With(floor, {{ambientG, 1}});
    const SceneObject glass = With(ring, {{ambientG, 0}, {transparentG, 1}});
    // Glass wins the tie but must not swallow the floor at the same distance; a ray that goes on
    // through the ring still has to meet it.
    EXPECT_EQ(greenPixels(glass, greenFloor), greenPixels(greenFloor, {}));
}

TEST(RayTracer, DegenerateShapesDoNotSpoilThePicture) {
    const Picture plain = PictureOf(BallScene().startTable);
    EXPECT_GT(plain.At(24, 18).red, 150);
    // A polygon with no area, a cone with no length, a ring with no width and a ball so far off
    // that its squared distance overflows a float: none may change a pixel of the plain picture.
    const Scene scene = SceneWith(
        {ViewPoint(), Light(), Sphere(), Object(ObjectKind::Polygon), Object(ObjectKind::Cone, {}, {{baseRadius, 1}}),
         Object(ObjectKind::Ring, {0, 0, -50}, {{normalB, 1}, {minRadius, 3}, {maxRadius, 3}}),
         Sphere({0, 0, -3e38F}, 1)});
    EXPECT_TRUE(PictureOf(scene.startTable) == plain);
}

TEST(RayTracer, BadSceneTextGivesOneLineAndLeavesNoOldPicture) {
    const ObjectTable ball = BallScene().startTable;
    const std::string good = TextOf(ball);
    for (const auto& [text, complaint] : std::vector<std::pair<std::string, std::string>>{
             {good.substr(0, good.find("   aspect")), "10: the scene text is cut short"},
             {good.substr(0, good.find("sphere")), "30: the scene text is cut short"},
             {"", "1: the scene has no studio with a picture size"},
             {"\nlight { colour 1 1 1 }", "2: unknown keyword 'colour'"},
             {TextOf(ball, {"2", "45", "", "36", "corners"}), "13: number expected"},
             {TextOf(ball, {"2", "45", "0", "36", "corners"}), "13: the picture's width and height must be 1 to 9999"},
             {TextOf(ball, {"2", "45", "9", "1e4", "corners"}), "13: the picture's width and height must be 1 to 9999"},
             {TextOf(SceneWith({Object(ObjectKind::ViewPoint)}).startTable),
              "16: the eye stands on its own look-at point"},
         }) {
        Folder folder;
        // The old picture files hold the scene text as filler; a failed run has to remove both and
        // leave only its input.
        for (const char* file : {"ball0.v", "ball0.ppm", "ball0.gif"}) ReplaceFile(file, text);
        EXPECT_EQ(folder.Run("lumra", {"ball0"}), 1);
        EXPECT_EQ(folder.Terminal(), "lumra: ball0.v:" + complaint + "\n");
        EXPECT_THAT(folder.NewFiles(), ElementsAre("ball0.v"));
    }
}

TEST(Converter, KeepsThePictureCloseAndIgnoresSwitchesAndCase) {
    Folder folder;
    ReplaceFile("demo0.v", TextOf(ReadScene("demo").scene.startTable));
    ASSERT_EQ(folder.Run("lumra", {"-d", "4", "DEMO0"}), 0);
    ASSERT_EQ(folder.Run("img2gif", {"-x", "y", "Demo0"}), 0);
    const Picture full = outside::DecodePpm(ReadFile("demo0.ppm"));
    const outside::IndexedPicture gif = outside::DecodeGif(ReadFile("demo0.gif"));
    // The loop below indexes the GIF by the pixels of the full picture, so the sizes must agree
    // first.
    ASSERT_EQ(gif.raster.pixels.size(), 48U * 36U);
    double difference = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
        difference += std::abs(gif.palette[static_cast<int>(gif.raster.pixels[i])].green - full.pixels[i].green);
    }
    // Averaged over 1728 pixels, the green channel may be off by less than 5 steps of 255.
    EXPECT_LT(difference / (48 * 36), 5);

    // The header promises 5184 bytes and five follow. The GIF of the successful run above must go
    // as well.
    ReplaceFile("demo0.ppm", "P6 48 36 255\nshort");
    EXPECT_EQ(folder.Run("img2gif", {"demo0"}), 1);
    EXPECT_FALSE(FindFile("demo0.gif"));
}

TEST(Viewer, AfterAFailedTraceItPointsToTheReason) {
    // This view point sits at its own look-at point, which the tracer refuses. The screen only
    // gives a hint; the reason itself goes to the terminal.
    Suite suite{SceneWith({Object(ObjectKind::ViewPoint), Light(), Sphere()})};
    EXPECT_THAT(suite.Edit().Type("yb\r\r\r\r\r").Text(), HasSubstr("reason stands on the terminal"));
    EXPECT_THAT(suite.Terminal(), HasSubstr("the eye stands on its own look-at point"));
}

TEST(Viewer, PlaysTheFramesThatExistRoundAndRound) {
    Suite suite;
    EXPECT_THAT(suite.Start("lumravue").Text(), HasSubstr("No traced picture"));
    EXPECT_FALSE(suite.Type(" ").Running());

    const Rgb first{200, 0, 0};
    const Rgb last{0, 0, 200};
    for (const auto& [name, colour, width] : {std::tuple{"a0.gif", first, 100}, {"a2.gif", last, 1000}}) {
        Picture picture(width, 100);
        std::ranges::fill(picture.pixels, colour);
        ReplaceFile(name, outside::EncodeGif(outside::Quantise(picture)));
    }
    // The batch file sets the order of frames. A1 has no picture and is skipped, and the capitals
    // still find the lower-case files.
    ReplaceFile("runanim.bat", "call A0.bat\r\ncall A1.bat\r\ncall A2.bat\r\n");
    const auto colourAt = [&](Point point) { return suite.image().palette[static_cast<int>(suite.PixelAt(point))]; };
    suite.Start("lumravue");
    // Four is the largest whole factor that fits 100 rows into 480. The 400 by 400 picture is
    // centred, so it starts at x = 120 and y = 40.
    EXPECT_EQ(colourAt({120, 40}), first);  // four times its size
    EXPECT_EQ(colourAt({119, 40}), Rgb{});
    // An empty event moves on by one frame.
    suite.Send({});
    // A width of 1000 is shrunk to the screen's 640, so even x = 0 belongs to the picture.
    EXPECT_EQ(colourAt({0, 240}), last);
    suite.Send({});
    EXPECT_EQ(colourAt({320, 240}), first);
    EXPECT_EQ(suite.Click({1, 1}).ExitStatus(), 0);

    ReplaceFile("a0.v", "compiled again, but not traced");
    // The stamp is set by hand because files written in quick succession may carry equal times. A
    // picture older than its scene text no longer counts as a frame, so the show now starts with
    // a2.
    std::filesystem::last_write_time("a0.gif", std::filesystem::last_write_time("a0.v") - std::chrono::seconds(1));
    suite.Start("lumravue");
    EXPECT_EQ(colourAt({320, 240}), last);
}

}  // namespace
}  // namespace lumra::testing
