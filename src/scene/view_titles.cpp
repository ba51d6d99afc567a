/*
 * Draws the lettering, axis arrows and scale bars of the views. Letters and titles come from
 * bitmap files that are opened anew at each drawing, while arrows and bars are chains of short
 * strokes. Arrows and bars take their places from ArrowOrigins, so they stay together in every
 * layout.
 */
#include "scene/view_titles.h"

#include <span>
#include <string>

#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/text_file.h"

namespace lumra {
namespace {

struct Title {
    std::string_view text;
    Point at;
    int viewLayout = kFourViews;  // the layout in which it stands alone
};

// Two letters a view, naming the axes that Projection maps to right and up. Plan's arrows start at
// {15, 225}, with X to the right at {50, 220} and Z above at {15, 180}.
constexpr Title kAxisLetters[] = {{"X", {50, 220}},  {"Z", {15, 180}},  {"Y", {15, 420}},  {"Z", {50, 460}},
                                  {"X", {290, 220}}, {"Y", {255, 180}}, {"Y", {255, 420}}, {"Z", {290, 460}}};
constexpr Title kViewTitles[] = {{"Left", {350, 247}, kLeftView},
                                 {"Right", {105, 247}, kRightView},
                                 {"Front", {345, 7}, kFrontView},
                                 {"Plan", {109, 7}, kPlanView}};
constexpr Point kLoneTitlePlace{225, 7};
// The lower left place must stay first, because an enlarged view uses only that one.
constexpr Point kArrowOrigins[] = {{15, 465}, {15, 225}, {255, 225}, {255, 465}};
constexpr int kLetterWidth = TitleWidth("X");

void DrawTitleBitmap(Screen& screen, std::string_view text, Point at, int width = kLetterWidth) {
    TextReader file = TextReader::Open(std::string(text) + ".dat");
    for (int column = 0; column <= width; ++column) {
        for (int row = kTitleFirstRow; row <= kTitleLastRow; ++row) {
            // The mask keeps the number within the 16 colours.
            const auto colour = static_cast<Colour>(Rounded(file.Number()) & 15);
            // Each lower row moves further left, which slants the letters: by 1.33 pixels at row 2
            // and 9.33 at row 14.
            screen.SetPixel({Rounded(at.x - row / 1.5 + column), at.y + row}, colour);
        }
    }
}

// The bitmap is stored column by column, so the default width reads just the first letter. It
// moves 10 pixels right within a frame of unchanged size.
void DrawFramedTitle(Screen& screen, std::string_view text, Point at, bool shortened) {
    if (shortened) {
        DrawTitleBitmap(screen, text, {at.x + 10, at.y});
    } else {
        DrawTitleBitmap(screen, text, at, TitleWidth(text));
    }
    DrawBevelFrame(screen, {at.x - 27, at.y - 3, 80, 20});
}

// Each step counts from the end of the one before, not from the starting point.
void DrawSteps(Screen& screen, Point at, std::initializer_list<Point> steps, Colour colour) {
    for (const Point step : steps) {
        const Point to{at.x + step.x, at.y + step.y};
        screen.Line(at, to, colour);
        at = to;
    }
}

std::span<const Point> ArrowOrigins(int viewLayout) {
    return std::span(kArrowOrigins).first(viewLayout == kFourViews ? 4 : 1);
}

}  // namespace

void DrawViewTitles(Screen& screen, const DisplaySettings& display) {
    if (!display.windowTitles) return;
    const bool fourViews = display.viewLayout == kFourViews;
    if (fourViews) {
        for (const Title& letter : kAxisLetters) DrawTitleBitmap(screen, letter.text, letter.at);
    }
    for (const Title& title : kViewTitles) {
        if (!fourViews && display.viewLayout != title.viewLayout) continue;
        DrawFramedTitle(screen, title.text, fourViews ? title.at : kLoneTitlePlace, display.shortTitles);
    }
}

void DrawAxisArrows(Screen& screen, int viewLayout) {
    if (viewLayout >= kPlanView && viewLayout <= kLeftView) {
        // Both choices rely on the order plan, front, right, left in ViewLayout.
        DrawTitleBitmap(screen, viewLayout == kPlanView ? "Z" : "Y", {13, 420});
        DrawTitleBitmap(screen, viewLayout <= kFrontView ? "X" : "Z", {50, 460});
    }
    for (const Point origin : ArrowOrigins(viewLayout)) {
        // The strokes return to the end of the shaft and so close the arrowhead: the steps add up
        // to {20, 0}.
        DrawSteps(screen, origin, {{20, 0}, {-1, -3}, {10, 3}, {-10, 3}, {1, -3}}, Colour::Black);
        DrawSteps(screen, origin, {{0, -20}, {-3, 1}, {3, -10}, {3, 10}, {-3, -1}}, Colour::Black);
    }
}

void DrawScaleBars(Screen& screen, int viewLayout, float scale, Colour colour) {
    // This also covers scale 0, which Views keeps while no bar is on the screen and which would
    // otherwise divide by zero.
    if (scale < 1) return;
    // At scale 2.5 the bar is 40 pixels long. Fractions are dropped.
    const auto length = static_cast<int>(100 / scale);
    for (const Point origin : ArrowOrigins(viewLayout)) {
        DrawSteps(screen, {origin.x + 104, origin.y}, {{0, 5}, {length, 0}, {0, -5}}, colour);
    }
}

}  // namespace lumra
