// Writes the start picture into the current folder: the product's name, built of beads from the suite's own font,
// over spheres on a chequered floor, all rendered by the suite's own ray tracer.
#include <string_view>

#include "outside/quantise.h"
#include "outside/render.h"
#include "platform/files.h"
#include "platform/font.h"
#include "startscreen/start_picture.h"

namespace lumra::outside {
namespace {

// Gives each shape a surface of its own and refers to it by index, so the surface must be added
// first. Until the next call it is surfaces.back(), which AddFloor uses.
void Add(World& world, const Shape& shape, const Finish& finish) {
    world.surfaces.emplace_back().finish = finish;
    world.bodies.push_back({shape, world.surfaces.size() - 1});
}

Finish Gloss(Vector colour, double mirror) {
    return {.diffuse = colour, .ambient = colour * 0.05, .specular = kOnes * mirror, .transparent = {}, .shine = 60};
}

void AddFloor(World& world) {
    constexpr double kFar = 4000;
    Texture squares;
    squares.scale = {14, 14, 0};
    squares.finishes = {Gloss({0.95, 0.92, 0.88}, 0.25), Gloss({0.05, 0.08, 0.3}, 0.25)};
    for (const Triangle& half :
         SplitPolygon({{{kFar, kFar, 0}, {kFar, -kFar, 0}, {-kFar, -kFar, 0}, {-kFar, kFar, 0}}})) {
        // The two triangles form one square floor, so both need the same texture. It carries the
        // two finishes, which is why the one passed here is empty.
        Add(world, half, {});
        world.surfaces.back().texture = squares;
    }
}

// Sets one bead for each ink dot of the letters. Column 10 is bit 2 of the second letter, shifted
// up to 0x80 for the test. The offset of 1 puts columns 0 and 62 at -46.5 and 46.5, and a radius
// of 0.85 pitches makes neighbouring beads overlap.
void AddName(World& world) {
    constexpr std::string_view kName = "LumraSCN";
    constexpr double kPitch = 1.5;
    constexpr int kColumns = kName.size() * kGlyphWidth;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kGlyphHeight; ++row) {
            if ((GlyphOf(kName[column / kGlyphWidth])[row] << column % kGlyphWidth & 0x80) == 0) continue;
            const Vector colour = Mix<Vector>({1, 0.95, 0.5}, {1, 0.45, 0.05}, (row - 2) / 9.0);
            Finish gold = Gloss(colour * 0.6, 0.1);
            // Replaces the weak ambient part from Gloss, so the letters stay bright where little
            // light falls.
            gold.ambient = colour * 0.55;
            Add(world, Sphere{{(column - kColumns / 2.0 + 1) * kPitch, 10, 60 - row * kPitch}, kPitch * 0.85}, gold);
        }
    }
}

// Z points up and the camera looks along Y from -110. The spheres stand in front of the name, and
// each has its radius as its height, so it just touches the floor at 0.
World TitleWorld() {
    World world;
    world.studio = {.from = {0, -110, 22},
                    .at = {0, 0, 26},
                    .angle = 50,
                    .width = startscreen::kPictureSize.width,
                    .height = startscreen::kPictureSize.height,
                    .adaptive = true,
                    .background = {0.01, 0.01, 0.1},
                    .haze = 1.95,
                    .ambient = kOnes * 0.18};
    world.lights = {{{-70, -110, 110}, {1.15, 1.1, 1}, 0}, {{110, -40, 50}, {0.25, 0.3, 0.5}, 0}};
    AddFloor(world);
    AddName(world);
    Add(world, Sphere{{0, -2, 16}, 16}, Gloss({0.7, 0.75, 0.85}, 0.85));
    Add(world, Sphere{{-29, -14, 11}, 11}, Gloss({1, 0.08, 0.08}, 0.2));
    Add(world, Sphere{{29, -14, 11}, 11}, Gloss({0.1, 0.45, 1}, 0.2));
    Add(world, Sphere{{-12, -34, 5}, 5}, Gloss({0.1, 0.9, 0.3}, 0.2));
    Add(world, Sphere{{13, -36, 4}, 4}, Gloss({1, 0.75, 0.1}, 0.3));
    return world;
}

}  // namespace
}  // namespace lumra::outside

int main() {
    using namespace lumra;
    // The pixels are indexes into this very palette, so both must come from the same Quantise
    // call.
    const outside::IndexedPicture picture = outside::Quantise(outside::Render(outside::TitleWorld(), 10));
    ReplaceFile(startscreen::kStartPictureFile,
                startscreen::EncodeStartPicture(picture.raster.pixels, picture.palette));
}
