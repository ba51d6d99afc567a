// Modes and graphics; the text routines are in screen_text.cpp.
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lumra {
namespace {

// The low three bits of a colour number are blue, green and red; the fourth brightens all three.
constexpr Palette SixteenColours() {
    Palette palette;
    for (int index = 0; index < 16; ++index) {
        const auto level = [index](int bit) {
            // A set bit gives 170 and brightness adds 85, so colour 12 (8 + 4) has red 255 and
            // green and blue 85.
            return static_cast<std::uint8_t>(((index & bit) != 0 ? 170 : 0) + (index >= 8 ? 85 : 0));
        };
        palette[index] = {level(4), level(2), level(1)};
    }
    palette[6].green = 85;  // brown stands out against grey, dark yellow would not
    return palette;
}

// Far enough to be out of sight, near enough for squares and products to stay finite.
double NearestPixel(double coordinate) {
    // Squared, this is 1e200, still well within a double. A NaN is sent there too, so later
    // comparisons and casts never meet one.
    constexpr double kFar = 1e100;
    return std::isnan(coordinate) ? kFar : std::rint(std::clamp(coordinate, -kFar, kFar));
}

RealPoint NearestPixel(RealPoint point) {
    return {NearestPixel(point.x), NearestPixel(point.y)};
}

// A whole coordinate as an int; all that lies outside the screen comes to lie just outside it.
int NearScreen(double coordinate) {
    // Clamping comes first because casting a double that does not fit an int is undefined. Results
    // run from -1 to 640, and both ends fail the test in Holds.
    return static_cast<int>(std::clamp(coordinate, -1.0, double{kScreenWidth}));
}

}  // namespace

void Screen::SetMode(Mode mode) {
    image_.mode = mode;
    image_.palette = SixteenColours();
    textColour_ = Colour::White;
    Clear();
}

void Screen::Enter(Mode mode) {
    // A screen already in the mode keeps its palette as well as its picture; cursor and text
    // colour start afresh either way.
    if (image_.mode != mode) SetMode(mode);
    image_.cursor = {};
    textColour_ = Colour::White;
}

void Screen::Clear() {
    for (auto& row : image_.pixels) row.fill(Colour::Black);
    for (auto& row : image_.characters) row.fill(' ');
    image_.cursor = {};
    signal_.Changed();
}

void Screen::SetPalette(const Palette& palette) {
    image_.palette = palette;
    signal_.Changed();
}

bool Screen::Holds(Point point) const {
    const ModeSize size = SizeOf(image_.mode);
    return point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
}

// Also blanks the character cell under the pixel, so that CharacterAt does not report painted-over
// text: pixel (17, 40) clears the cell at index row 2, column 2. Raising the change signal is left
// to the callers, once for a whole shape.
void Screen::Plot(Point point, Colour colour) {
    if (!Holds(point)) return;
    image_.pixels[point.y][point.x] = colour;
    image_.characters[point.y / kGlyphHeight][point.x / kGlyphWidth] = ' ';
}

// Both ends are included. Once right is clipped to the mode's width, testing the left end is
// enough to know that the whole span is visible.
void Screen::Span(int y, int left, int right, Colour colour) {
    left = std::max(left, 0);
    right = std::min(right, SizeOf(image_.mode).width - 1);
    if (left > right || !Holds({left, y})) return;
    if (left == right) return Plot({left, y}, colour);
    // memset counts bytes, so this relies on a pixel taking exactly one.
    std::memset(&image_.pixels[y][left], static_cast<int>(colour), right - left + 1);
    const int firstCell = left / kGlyphWidth;
    // A cell touched by even one pixel is blanked: a span from 5 to 20 clears cells 0 to 2, which
    // is 20 / 8 - 5 / 8 + 1 = 3 cells.
    std::memset(&image_.characters[y / kGlyphHeight][firstCell], ' ', right / kGlyphWidth - firstCell + 1);
}

void Screen::SetPixel(Point point, Colour colour) {
    Plot(point, colour);
    signal_.Changed();
}

void Screen::SetPixelRow(Point start, std::span<const Colour> colours) {
    for (const Colour colour : colours) Plot({start.x++, start.y}, colour);
    signal_.Changed();
}

void Screen::Fill(Box box, Colour colour) {
    const int bottom = std::min(box.y + box.h, kScreenHeight - 1);
    for (int y = std::max(box.y, 0); y <= bottom; ++y) Span(y, box.x, box.x + box.w, colour);
    signal_.Changed();
}

void Screen::Outline(Box box, Colour colour) {
    // A box of no height or width is still one pixel thick, as its ends are included, so Fill
    // draws each edge.
    Fill({box.x, box.y, box.w, 0}, colour);
    Fill({box.x, box.y + box.h, box.w, 0}, colour);
    Fill({box.x, box.y, 0, box.h}, colour);
    Fill({box.x + box.w, box.y, 0, box.h}, colour);
}

void Screen::Line(Point from, Point to, Colour colour, std::uint16_t pattern) {
    const auto real = [](Point p) { return RealPoint{static_cast<double>(p.x), static_cast<double>(p.y)}; };
    RealLine(real(from), real(to), colour, pattern);
}

void Screen::RealLine(RealPoint from, RealPoint to, Colour colour, std::uint16_t pattern) {
    from = NearestPixel(from);
    to = NearestPixel(to);

    // Walk along the longer axis, called x below, and only over its visible stretch.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    if (steep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
    // As x is the longer axis, the slope stays between -1 and 1. Equal x means that both ends are
    // the same pixel, and the 0 avoids dividing zero by zero.
    const double slope = from.x == to.x ? 0 : (to.y - from.y) / (to.x - from.x);
    const RealPoint anchor = std::abs(from.x) <= std::abs(to.x) ? from : to;  // the nearer end is the more exact
    const int start = NearScreen(from.x);
    const int last = NearScreen(std::max(from.x, to.x));
    for (int x = NearScreen(std::min(from.x, to.x)); x <= last; ++x) {
        // The pattern is counted from the from end as clamped by NearScreen, whichever way the
        // line runs. With 0xF0F0, distances 0 to 3 are drawn and 4 to 7 skipped, then it repeats.
        if ((pattern << std::abs(x - start) % 16 & 0x8000) == 0) continue;
        const int y = NearScreen(std::rint(anchor.y + (x - anchor.x) * slope));
        Plot(steep ? Point{y, x} : Point{x, y}, colour);
    }
    signal_.Changed();
}

void Screen::Circles(RealPoint centre, double innerRadius, double outerRadius, Colour colour) {
    centre = NearestPixel(centre);
    // Half a pixel on either side makes neighbouring circles meet. For radius 3 the limits are 2.5
    // and 3.5, so the centre row gets only the pixels 3 away; radius 4 begins at 3.5, which rounds
    // up to 4.
    const double inner = std::max(NearestPixel(innerRadius) - 0.5, 0.0);
    const double outer = NearestPixel(outerRadius) + 0.5;
    const int bottom = NearScreen(centre.y + outer - 0.5);
    for (int y = NearScreen(centre.y - outer + 0.5); y <= bottom; ++y) {
        const double rise = std::abs(y - centre.y);
        // The clamped first row can lie beyond a circle that is off the screen; without this check
        // the square root would get a negative number.
        if (rise > outer) continue;
        const double far = std::floor(std::sqrt(outer * outer - rise * rise));
        const double near = rise < inner ? std::ceil(std::sqrt(inner * inner - rise * rise)) : 0;
        // Zero means that this row misses the hole, so one span covers it; otherwise the ring is
        // cut into a left and a right part.
        if (near == 0) {
            Span(y, NearScreen(centre.x - far), NearScreen(centre.x + far), colour);
        } else {
            Span(y, NearScreen(centre.x - far), NearScreen(centre.x - near), colour);
            Span(y, NearScreen(centre.x + near), NearScreen(centre.x + far), colour);
        }
    }
    signal_.Changed();
}

void Screen::FloodFill(Point start, Colour colour) {
    // Painted pixels count as closed, which is what brings the loop to an end. A start outside the
    // screen or already in the colour paints nothing.
    const auto open = [&](int x, int y) { return Holds({x, y}) && image_.pixels[y][x] != colour; };
    std::vector<Point> seeds{start};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        // Another seed's span may have covered this one since it was pushed.
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x;
        int right = seed.x;
        while (open(left - 1, seed.y)) --left;
        while (open(right + 1, seed.y)) ++right;
        Span(seed.y, left, right, colour);
        for (const int y : {seed.y - 1, seed.y + 1}) {
            for (int x = left; x <= right; ++x) {
                // One seed is enough for each open run, placed where the run begins within the
                // span. Over a span from 10 to 20 with a closed pixel at 15, the seeds are 10 and
                // 16; any part beyond the span is found when the seed widens.
                if (open(x, y) && (x == left || !open(x - 1, y))) seeds.push_back({x, y});
            }
        }
    }
    signal_.Changed();
}

}  // namespace lumra
