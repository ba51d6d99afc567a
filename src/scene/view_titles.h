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

// From scale 1 up a bar of 100 scene units goes with the arrows; the bar of the previous scale is erased first.
void DrawAxisArrows(Screen& screen, int viewLayout, float scale = 0, float previousScale = 0);

}  // namespace lumra
