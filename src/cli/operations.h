// What the command line does to a scene, apart from any screen. A result that is not finite throws Error::Overflow.
#pragma once

#include <string>
#include <vector>

#include "scene/work.h"

namespace lumra::cli {

// Moves everything that has a position. Floors stay, and so does the point that the view looks at.
ObjectTable MultiMove(ObjectTable table, const Triple& distance);

// The first copy stands one increment from the source.
std::vector<SceneObject> MultiCopies(const SceneObject& source, int count, const Triple& increment);

enum class Axis { X, Y, Z };

struct CopyCircle {
    Axis axis;
    Triple centre;
    float radius;
};

// Evenly spaced round the circle, their coordinates rounded down. Each cone stands upright at its source's height.
std::vector<SceneObject> RadialCopies(const SceneObject& source, int count, const CopyCircle& circle);

// Puts the copies into free slots, the last of which becomes the current item.
// Returns false when the table filled up first; the copies that fitted stay.
bool PlaceCopies(Work& work, const std::vector<SceneObject>& copies, const std::string& label);

}  // namespace lumra::cli
