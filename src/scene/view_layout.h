// Where the views stand on the screen, how each maps the scene's axes, and their axis lines and frames.
#pragma once

#include <array>

#include "platform/screen.h"
#include "scene/object.h"

namespace lumra {

enum class View { Plan, Front, Right, Left };
constexpr std::array<View, 4> kViews{View::Plan, View::Front, View::Right, View::Left};

// Takes scene points to the screen.
struct Projection {
    using Origins = std::array<std::array<float, 2>, kViews.size()>;
    static constexpr Origins kFourOrigins{{{119, 119}, {359, 119}, {119, 359}, {359, 359}}};

    float scale = 1;  // scene units a pixel
    Origins origins = kFourOrigins;

    RealPoint operator()(View view, const Triple& point) const;

    // The projection in which everything stands further off by the offset.
    Projection Shifted(const Triple& offset) const;
};

// The enlarged view stands in the middle, the other three far outside the screen.
Projection::Origins OneViewOrigins(View shown);

void DrawFourViewAxes(Screen& screen);
void DrawFourViewFrames(Screen& screen);
void DrawOneViewFrame(Screen& screen);

// The view area, grey, with the axes and frames of four views and nothing in them.
void DrawEmptyViews(Screen& screen);

}  // namespace lumra
