/*
 * Finds how many scene units a pixel must stand for so that an object table fits. Reach takes the
 * largest extent in the table, FitScale enlarges a starting scale until that extent fits, and
 * ViewScale picks the start and the limit from the display settings.
 */
#include "scene/view_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumra {
namespace {

// Enough for the largest value that can be typed in plain digits, at the finer of the two steps.
constexpr int kMostSteps = 30'000;

// Either radius of a cone or ring may be the larger, so both are compared. A floor's grid counts
// only under ExtentAndGrid.
float ExtraReach(const SceneObject& object, FloorRule floors) {
    switch (object.kind) {
        case ObjectKind::Cone:
        case ObjectKind::Ring: return std::max(object[Field::minRadius], object[Field::maxRadius]);
        case ObjectKind::Floor: return floors == FloorRule::ExtentAndGrid ? object[Field::gridSize] : 0;
        default: return 0;
    }
}

float ObjectReach(const SceneObject& object, FloorRule floors, const Triple& offset) {
    Triple test = object.TripleAt(Field::posX);
    for (int i = 0; i < 3; ++i) test[i] = test[i] + object[Field::size] + ExtraReach(object, floors) + offset[i];
    if (object.kind == ObjectKind::Polygon) {
        for (Field field = Field::corner2X; field <= Field::corner4Z; field = field + 1) {
            if (object[field] > std::ranges::max(test)) test[0] = object[field];
        }
    }
    return std::max({std::abs(test[0]), std::abs(test[1]), std::abs(test[2])});
}

}  // namespace

float Reach(const ObjectTable& table, FloorRule floors, const Triple& offset) {
    float reach = 0;
    for (const SceneObject& object : table) {
        if (object.kind == ObjectKind::Floor && floors == FloorRule::Ignored) continue;
        reach = std::max(reach, ObjectReach(object, floors, offset));
    }
    // A sum that overflows becomes infinite, and no scale could fit that. The cap keeps the reach
    // finite for the division that ends FitScale.
    return std::min(reach, std::numeric_limits<float>::max());
}

// From scale 0.1 with step 1, a reach of 250 and limit 110 give 1.1, 2.1 and then 3.1, where 250
// units take about 81 pixels.
float FitScale(float scale, float step, float reach, float limit) {
    if (step <= 0) step = 1;
    // Adding one step at a time gives other roundings than multiplying, and those decide pixels.
    for (int steps = 0; steps < kMostSteps && reach / scale > limit; ++steps) scale += step;
    // When the steps run out, the scale is computed directly, one pixel inside the limit to leave
    // room for rounding.
    return reach / scale > limit ? reach / (limit - 1) : scale;
}

float ViewScale(const ObjectTable& table, const DisplaySettings& display, FloorRule floors) {
    const float fourViewStart = display.autoScale ? 0.1F : 1;
    const float start = display.viewLayout == kFourViews ? fourViewStart : 0.2F;
    if (!display.autoScale) return start;
    return FitScale(start, display.scaleStep, Reach(table, floors), FitLimit(display.viewLayout));
}

}  // namespace lumra
