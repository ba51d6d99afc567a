// Finding the scale at which an object table fits the views.
#pragma once

#include "scene/work.h"

namespace lumra {

// Pixels from a view's origin to its edge.
constexpr float FitLimit(int viewLayout) {
    return viewLayout == kFourViews ? 110 : 230;
}

enum class FloorRule {
    ExtentAndGrid,  // the editor
    ExtentOnly,     // the animation editor
    Ignored,        // the library manager
};

// How far from the origin the table reaches at the offset. All slots count, whatever their kind.
float Reach(const ObjectTable& table, FloorRule floors, const Triple& offset = {});

// Grows the scale step by step until the reach is within the limit. A step of 0 or less counts as 1.
float FitScale(float scale, float step, float reach, float limit);

// The scale of a fresh drawing under the settings.
float ViewScale(const ObjectTable& table, const DisplaySettings& display, FloorRule floors);

}  // namespace lumra
