// How far everything moves from one frame to the next, and the step file that carries it.
#pragma once

#include "scene/scene.h"

namespace lumra::compiler {

// The step of each field of each object; the kinds mean nothing here.
using StepTable = ObjectTable;

// The frame count must be above 0. Throws Error::Overflow.
StepTable StepsOf(const Scene& scene);

// Where a placed cell stands in a frame of an animation of so many steps.
Triple CellOffset(const PlacedCell& cell, int frame, float frameCount);

// The steps come back from the file with 7 digits, and the scene text is made from those.
void WriteStepFile(const StepTable& steps);
StepTable ReadStepFile();

}  // namespace lumra::compiler
