/*
 * Works out where moved and copied objects land, and stores copies in the scene. MultiCopies and
 * RadialCopies only build a list from one source object, and PlaceCopies then spends the free
 * slots of the table on it. A failure while the list is built therefore leaves the scene as it
 * was.
 */
#include "cli/operations.h"

#include <cmath>

#include "kit/numbers.h"

namespace lumra::cli {
namespace {

// Not quite pi / 180. Since coordinates are rounded down, its last digits decide where copies land.
constexpr long double kRadiansPerDegree = 3.1415926L / 180;

// The coordinate along the axis keeps the centre's value, and the other two are floored after the
// centre is added. Flooring goes towards minus infinity: with radius 10 round 0, a sine at 45
// degrees gives 7.07 and lands on 7, but at 225 degrees -7.07 lands on -8.
Triple PointOn(const CopyCircle& circle, float degrees) {
    const long double angle = Stored(degrees * kRadiansPerDegree);
    const auto sine = [&](float centre) { return Stored(std::floor(std::sin(angle) * circle.radius + centre)); };
    const auto cosine = [&](float centre) { return Stored(std::floor(std::cos(angle) * circle.radius + centre)); };
    const auto [x, y, z] = circle.centre;
    switch (circle.axis) {
        case Axis::X: return {x, sine(y), cosine(z)};
        case Axis::Y: return {sine(x), y, cosine(z)};
        default: return {cosine(x), sine(y), z};
    }
}

}  // namespace

ObjectTable MultiMove(ObjectTable table, const Triple& distance) {
    for (SceneObject& object : table) {
        object = Moved(object, distance);
        if (object.kind == ObjectKind::ViewPoint) MovePoint(object, Field::posX, distance);
        if (object.kind == ObjectKind::ViewPoint || object.kind == ObjectKind::Light) {
            MovePoint(object, Field::auxX, distance);
        }
    }
    return table;
}

std::vector<SceneObject> MultiCopies(const SceneObject& source, int count, const Triple& increment) {
    std::vector<SceneObject> copies;
    // Copy k lies k increments from the source, so an increment of 5 gives 5, 10 and 15. A count
    // of zero or less gives an empty list.
    for (int k = 1; k <= count; ++k) copies.push_back(Moved(source, increment, k));
    return copies;
}

std::vector<SceneObject> RadialCopies(const SceneObject& source, int count, const CopyCircle& circle) {
    std::vector<SceneObject> copies;
    // Starts at 0 degrees and stops one step short of 360, where the last copy would cover the
    // first: four copies stand at 0, 90, 180 and 270.
    for (int k = 0; k < count; ++k) {
        const float step = 360.F / static_cast<float>(count);
        const Triple place = PointOn(circle, static_cast<float>(k) * step);
        SceneObject& copy = copies.emplace_back(source);
        copy.SetTriple(Field::posX, place);
        if (source.kind == ObjectKind::Cone) {
            // Only the height is taken over, so a base at 10 with its apex at 35 gives a copy
            // based at 40 an apex at 65, straight above the base.
            const float height = Stored(source[Field::apexY] - source[Field::posY]);
            copy.SetTriple(Field::apexX, {place[0], Stored(place[1] + height), place[2]});
        }
    }
    return copies;
}

bool PlaceCopies(Work& work, const std::vector<SceneObject>& copies, const std::string& label) {
    for (const SceneObject& copy : copies) {
        // Scans again for each copy, because the copy before it has just taken a slot. The current
        // item must be set before CurrentObject is used to store the copy.
        const TableScan scan = ScanObjectTable(work.scene.startTable);
        work.state.currentItem = scan.firstFree;
        if (scan.IsFull()) return false;
        work.CurrentObject() = copy;
        work.scene.labels[scan.firstFree] = label;
    }
    return true;
}

}  // namespace lumra::cli
