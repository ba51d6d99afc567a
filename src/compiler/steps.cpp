/*
 * Works out the per-frame movement of objects and placed cells, and carries the objects' steps
 * through a file.
 */
#include "compiler/steps.h"

#include "kit/numbers.h"
#include "scene/blocks.h"
#include "scene/hand_over.h"

namespace lumra::compiler {
namespace {

// The difference is taken in long double and narrowed only at the end. From 10 to 40 in 30 frames
// gives 1.
float Step(long double start, long double end, float frameCount) {
    return Stored((end - start) / frameCount);
}

}  // namespace

StepTable StepsOf(const Scene& scene) {
    StepTable steps;
    for (int item = 1; item <= kObjectCount; ++item) {
        for (Field field = Field::size; field <= Field::checker; field = field + 1) {
            steps[item][field] = Step(scene.startTable[item][field], scene.endTable[item][field], scene.frameCount);
        }
    }
    return steps;
}

Triple CellOffset(const PlacedCell& cell, int frame, float frameCount) {
    Triple offset = cell.OffsetValue();
    // Frame 0 returns before the division, so a frame count of 0 does no harm there.
    if (frame == 0) return offset;
    for (int axis = 0; axis < 3; ++axis) {
        const long double step = Step(offset[axis], cell.end[axis], frameCount);
        offset[axis] = Stored(offset[axis] + step * frame);
    }
    return offset;
}

void WriteStepFile(const StepTable& steps) {
    TextWriter file;
    // The file holds bare fields in table order, so ReadStepFile must walk them in the same way.
    for (const SceneObject& object : steps) EachItem(file, object.fields);
    file.Save(kStepFile);
}

StepTable ReadStepFile() {
    TextReader file = TextReader::Open(kStepFile);
    StepTable steps;
    for (SceneObject& object : steps) EachItem(file, object.fields);
    return steps;
}

}  // namespace lumra::compiler
