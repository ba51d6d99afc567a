// What the views carry besides the figures: titles, axis letters, axis arrows and the scale bar.
#pragma once

#include <string_view>

#include "platform/screen.h"
#include "scene/work.h"

namespace lumra {

// A title bitmap file, NAME.dat, holds columns 0 to `width` of these pixel rows, column by column.
constexpr int kTitleFirstRow = 2;
constexpr int kTitleLastRow = 14;

constexpr int TitleWidth(std::string_view title) {
    return static_cast<int>(title.size()) * kGlyphWidth - 1;
}

// The titles and axis letters, if the settings want them. Throws a Failure for a missing or short bitmap file.
void DrawViewTitles(Screen& screen, const DisplaySettings& display);

void DrawAxisArrows(Screen& screen, int viewLayout);

// The bar of 100 scene units beside each pair of arrows; there is none below scale 1. Drawn in grey, it is erased.
void DrawScaleBars(Screen& screen, int viewLayout, float scale, Colour colour = Colour::Black);

}  // namespace lumra
