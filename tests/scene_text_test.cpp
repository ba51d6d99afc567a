/*
 * Compares the text that the compiler writes for a scene with the exact text expected, blanks and
 * line ends included. Version "1" puts an equals sign after names and a semicolon after values,
 * while version "2" has blanks in their place. A Pass holds the table and, for animation, the
 * steps, their count and an offset to add. The last tests cover the check that a scene is complete
 * and the point at which a faulty object ends the text.
 */
#include "compiler/scene_text.h"

#include <regex>

#include "support/testing.h"

namespace lumra::testing {
namespace {

using enum Field;
using namespace compiler;

TextOptions Version(const std::string& version) {
    return {version, "30", "320", "200", "corners"};
}

// Line ends shown as "|\n", so that trailing blanks can be seen and a missing CR would be.
std::string Visible(const std::string& text) {
    // The line break in front lets the expected raw strings begin on a line of their own.
    return "\n" + std::regex_replace(text, std::regex("\r\n"), "|\n");
}

std::string TextOf(const Pass& pass, const std::string& version) {
    std::string text;
    // A scene used through this helper has to compile; a message here means that the test data is
    // wrong.
    EXPECT_EQ(WriteScene(text, pass, Version(version)), std::nullopt);
    return Visible(text);
}

std::string TextOf(const std::vector<SceneObject>& objects, const std::string& version) {
    return TextOf(Pass{SceneWith(objects).startTable}, version);
}

std::string WithoutSurfaces(std::string text) {
    for (std::size_t start = 0; (start = text.find("\nsurface")) != std::string::npos;) {
        // Braces inside a surface are indented, so the first closing brace at the start of a line
        // ends the block. The 3 covers the line break, the brace and the bar; the line break after
        // them stays and can begin the next match.
        text.erase(start, text.find("\n}|", start) + 3 - start);
    }
    return text;
}

// Most positions and corners have unequal y and z, so the exchange of the two axes in the text can
// be seen.
std::vector<SceneObject> OneOfEachShape() {
    SceneObject polygon = Object(ObjectKind::Polygon, {-1, 0, -1});
    polygon.SetTriple(corner2X, {1, 0, -1});
    polygon.SetTriple(corner3X, {1, 0, 1});
    polygon.SetTriple(corner4X, {-1, 0, 1});
    return {Sphere({0, 1, 0}, 1),
            Object(ObjectKind::Cone, {}, {{apexY, 2}, {baseRadius, 1}}),
            Object(ObjectKind::Ring, {0, 3, 0}, {{normalC, 1}, {minRadius, 1}, {maxRadius, 2}}),
            polygon,
            Object(ObjectKind::Floor, {}, {{extent, 10}}),
            Object(ObjectKind::Light, {0, 10, -5}, {{falloff, 2}, {colorR, 1}, {colorG, .5F}})};
}

TEST(SceneText, Banner) {
    EXPECT_EQ(Visible(Banner("2")), R"(
//OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO|
//O   Data Generated Using LumraSCN v1.3 And LumraCOM v1.3   O|
//O             Use With Lumra Version 2.0 Only              O|
//OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO|
 |
 |
)");
}

TEST(SceneText, StudioGathersHazeAndAmbientFromAllSlots) {
    const SceneObject view = Object(ObjectKind::ViewPoint, {0, 5, -10});
    const SceneObject haze = Object(ObjectKind::Haze, {}, {{colorR, .5F}, {colorG, .5F}, {colorB, 1}, {density, .2F}});
    const SceneObject ambient = Object(ObjectKind::Ambient, {}, {{colorR, .1F}, {colorG, .1F}, {colorB, .1F}});
    EXPECT_EQ(TextOf({haze, view, ambient}, "1"), R"(
studio = {|
   from = 0.0 -10  5;|
   at = 0.0 0.0 0.0;|
   up = 0 0 1;|
   aspect = 1.3333;|
   angle = 30;|
   res = 320 200;|
   antialias = corners;|
   bkg = 0.5 0.5 01;|
   haze =  .2;|
   ambient =  .1 .1 .1;|
}|
)");
    // Without haze its line is left out and the background is black.
    EXPECT_THAT(TextOf({view, ambient}, "2"), EndsWith("corners |\n   ambient  .1 .1 .1 |\n   bkg 0 0 0 |\n}|\n"));
    // A version other than 1 or 2 gets neither signs nor blanks, so names and values run together.
    EXPECT_THAT(TextOf({view}, "3"), StartsWith("\nstudio{|\n   from0.0 -10  5|\n"));
}

TEST(SceneText, ObjectBlocksInDialectOne) {
    // The floor has no keyword of its own and comes out as a square polygon with corners at plus
    // and minus its extent. Surfaces are cut away here and tested on their own below.
    EXPECT_EQ(WithoutSurfaces(TextOf(OneOfEachShape(), "1")), R"(
sphere = {|
   center = 0.0 0.0  1;|
   radius =  1;|
}|
cone = {|
   base =  0  0  0; base_radius =  1;|
   apex =  0  0  2; apex_radius =  0;|
}|
ring = {|
   center = 0.0 0.0  3;|
   normal =  0 0 1;|
   min_radius =  1;|
   max_radius =  2;|
}|
polygon = {|
   points = 4;|
   vertex = -1 -1  0 ;|
   vertex =  1 -1  0 ;|
   vertex =  1  1  0 ;|
   vertex = -1  1  0 ;|
}|
polygon = {|
   points = 4;|
      vertex =  10  10 0;|
      vertex =  10 -10 0;|
      vertex = -10 -10 0;|
      vertex = -10  10 0;|
}|
light = {|
   type = point;|
   falloff =  2;|
   position = 0.0 -5  10;|
   color = 01 0.5 00;|
}|
)");
}

TEST(SceneText, DialectTwoHasBlanksForSigns) {
    EXPECT_THAT(TextOf(OneOfEachShape(), "2"), HasSubstr("cone {|\n   base  0  0  0  base_radius  1 |\n"));
    EXPECT_THAT(TextOf(OneOfEachShape(), "2"), HasSubstr("   points 4 |\n   vertex -1 -1  0  |\n"));
    const Values grey{{extent, 1}, {gridSize, 10}, {colorR, .5F}, {colorG, .5F}, {colorB, .25F}};
    // The second colour of the squares is 1 minus the first: .5 .5 .25 gives .5 .5 .75.
    EXPECT_THAT(TextOf({Object(ObjectKind::Floor, {}, grey)}, "2"), StartsWith(R"(
surface {|
   ambient  0 0 0 |
   specular  0 0 0 |
   shine  0 |
   transparent  0 0 0 |
   fuzz  0 |
   texture {|
      pattern checker |
      scale  10 10 0 |
      surface { diffuse  .5 .5 .25 }|
      surface { diffuse  .5 .5 .75 }|
   }|
}|
)"));
}

TEST(SceneText, CheckerSurface) {
    // With both textures switched on, the checker is the one written. The other squares take the
    // opposite colour, 0 1 1 for 1 0 0, and the remaining values of the ball.
    EXPECT_THAT(TextOf({With(Sphere(), {{checker, -1}, {marble, -1}, {checkerSize, 2}})}, "1"), StartsWith(R"(
surface = {|
   diffuse =  1 0 0;|
   ambient =  0 0 0;|
   specular =  0 0 0;|
   shine =  0;|
   transparent =  0 0 0;|
   fuzz =  0;|
   texture = {|
      pattern = checker;|
      scale =  2 2 0;|
      surface = {|
         diffuse =  1 0 0;|
         ambient =  0 0 0;|
         specular =  0 0 0;|
         shine =  0;|
         transparent =  0 0 0;|
         fuzz =  0;|
      }|
      surface = {|
         diffuse =  0 1 1;|
         ambient =  0 0 0;|
         specular =  0 0 0;|
         shine =  0;|
         transparent =  0 0 0;|
         fuzz =  0;|
   }|
   }|
}|
sphere)"));
}

TEST(SceneText, MarbleSurfaceWithBothBumps) {
    SceneObject sphere = With(Sphere(), {{marble, -1}, {waveCenterZ, -3}});
    // Each value equals the number of its field, so a value in the wrong place gives itself away.
    // The wave centre's z stays at -3 to show that a minus sign takes the place of the blank, as
    // in "23-3".
    for (Field field = ambientR; field <= noiseTerms; field = field + 1) {
        if (field != waveCenterZ) sphere[field] = static_cast<float>(field);
    }
    // Both marble colours repeat these lines. They contain the turbulence but not the wave, which
    // stands only in the outer surface.
    const std::string inner = R"(
         ambient  11 12 13 |
         specular  14 15 16 |
         shine  17 |
         transparent  18 19 20 |
         ior  21 |
         fuzz  22 |
         bump {|
            turbulence {|
            scale  30 30 30 |
            offset  31 31 31 |
            amplitude  32 |
            terms  33 |
         }|
      }|)";
    EXPECT_THAT(TextOf({sphere}, "2"), HasSubstr(R"(
   transparent  18 19 20 |
   ior  21 |
   fuzz  22 |
   bump {|
      wave {|
      center  23-3 24 |
      wavelength  26 |
      amplitude  27 |
      damping  28 |
      phase  29 |
      }|
   }|
   bump {|
      turbulence {|
      scale  30 30 30 |
      offset  31 31 31 |
      amplitude  32 |
      terms  33 |
      }|
   }|
   texture {|
      pattern checker |
      scale 1.6 0 0 |
      blend 0.7 |
      turbulence {|
         amplitude 3 |
         terms 4 |
      }|
      surface {|
         diffuse  1 0 0 |)" + inner + R"(
      }|
      surface {|
         diffuse 1 1 1 |)" + inner + R"(
   }|
   }|
}|
)"));
}

TEST(SceneText, WoodSurface) {
    // The object's own colour goes into the first surface only; the second is a fixed brown, .5 .1
    // .05.
    const std::string text = TextOf({With(Sphere(), {{wood, -1}, {colorG, .5F}, {colorB, .25F}})}, "1");
    EXPECT_THAT(text, HasSubstr(R"(
   texture = {|
      noise = {|
         scale = 1.1 0.9 1.0;|
         amp = .2;|
         terms = 3;|
      }|
      pattern = spherical;|
      scale = 0 1 1;|
      offset = 0 0 1;|
      blend = .5;|
      radius = .5;|
      radius = .2;|
      surface = {|
         diffuse =  1 .5 .25;|
)"));
    EXPECT_THAT(text, HasSubstr("\n      }|\n      surface = {|\n         diffuse =  .5 .1 .05;|\n"));
    EXPECT_THAT(text, HasSubstr("fuzz =  0;|\n      }|\n   }|\n}|\nsphere"));
}

TEST(SceneText, OnlyMovingValuesMoveAndOnlyPointsTakeTheOffset) {
    std::vector<SceneObject> objects = OneOfEachShape();
    objects[0][waveLength] = 5;
    objects.push_back(ViewPoint());
    StepTable steps;
    // A step in each field, even those that must stand still, shows which of them the compiler
    // leaves alone.
    for (SceneObject& step : steps) step.fields.fill(1);
    // Two steps of 1 are added to moving values and the offset only to points in space. The centre
    // 0, 1, 0 becomes 102, 203, 302 and is written as 102 302 203. The radius grows from 1 to 3
    // without an offset, and colours, normals and the light's falloff stay. The floor and the view
    // move but take no offset.
    const std::string text = TextOf(Pass{SceneWith(objects).startTable, &steps, 2, {100, 200, 300}}, "2");
    for (const char* line :
         {"   center  102  302  203 |\n   radius  3 |", "   diffuse  1 0 0 |",
          "      center  102 302 202 |\n      wavelength  7 |", "   apex  102  302  204  apex_radius  2 |",
          "   normal  0 0 1 |\n   min_radius  3 |", "   vertex  103  303  202  |", "      vertex  12 -12 0 |",
          "   falloff  2 |\n   position  102  297  212 |\n   color 01 0.5 00 |",
          "   from  2 -98  2 |\n   at  2  2  2 |"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
    EXPECT_THAT(text, Not(HasSubstr("turbulence")));  // a bump that is absent at the start never appears
}

TEST(SceneText, SumsKeepExtendedPrecisionAndSmallCoordinatesBecomeZero) {
    StepTable steps;
    steps[1][posX] = -16777216;
    // In single precision 16777216 + 3 would round to 16777220, and taking the step off again
    // would leave 4 instead of 3. The y value lies just inside 1 and is written as 0.0, while -1
    // itself is kept.
    const Scene scene = SceneWith({Sphere({16777216, -.9999999F, -1})});
    EXPECT_THAT(TextOf(Pass{scene.startTable, &steps, 1, {3, 0, 0}}, "1"), HasSubstr("center =  3 -1 0.0;"));
}

TEST(SceneText, SceneNeedsALightOneViewAndAnObject) {
    const SceneObject ambient = Object(ObjectKind::Ambient);
    // An ambient light is enough to count as a light but does not count as an object, whereas haze
    // does. The empty scene lacks everything and reports the lights first.
    for (const auto& [objects, line1] : std::vector<std::pair<std::vector<SceneObject>, std::string>>{
             {{}, "No Lights In World"},
             {{Light()}, "No View Set In World"},
             {{ambient, ViewPoint(), ViewPoint()}, "Too Many Views Set In World"},
             {{Light(), ambient, ViewPoint()}, "No Objects In World"},
             {{ambient, ViewPoint(), Object(ObjectKind::Haze)}, ""},
         }) {
        EXPECT_EQ(CheckScene(SceneWith(objects).startTable).value_or(Message{}).line1, line1);
    }
}

TEST(SceneText, FaultyObjectStopsTheTextWhereItIsFound) {
    using enum ObjectKind;
    const std::string afterLight = "color = 01 01 01;|\n}|\n";
    // A sphere or ring is checked before any of its text is written, the checker size in the
    // middle of the surface, and the floor and cone after it. The normal 1 0 -1 is refused just
    // like 0 0 0.
    for (const auto& [object, line1, end] : std::vector<std::tuple<SceneObject, std::string, std::string>>{
             {Object(Sphere), "Sphere Radius = 0 Error", afterLight},
             {Object(Ring), "Ring Normal Error", afterLight},
             {Object(Ring, {}, {{normalA, 1}, {normalC, -1}}), "Ring Normal Error", afterLight},
             {Object(Polygon, {}, {{checker, -1}}), "Checker Size = 0 Error", "\n   fuzz =  0;|\n"},
             {Object(Floor), "Floor Size Error", ";}|\n   }|\n}|\n"},
             {Object(Cone), "Cone Radius = 0 Error", "fuzz =  0;|\n}|\n"},
         }) {
        std::string text;
        // The qualifier is needed because the enumerators Light and Sphere hide the helper
        // functions here. The good sphere at the end must not appear in the text.
        const Scene scene = SceneWith({testing::Light(), object, testing::Sphere()});
        EXPECT_EQ(WriteScene(text, {scene.startTable}, Version("1")).value_or(Message{}).line1, line1);
        EXPECT_THAT(Visible(text), EndsWith(end));
    }
}

}  // namespace
}  // namespace lumra::testing
