/*
 * Gives the kinds their names and moves objects by shifting the points that hold their place.
 */
#include "scene/object.h"

#include "kit/numbers.h"

namespace lumra {

std::string_view KindName(ObjectKind kind) {
    // The kind's number is the index, so the order must follow ObjectKind.
    constexpr std::string_view kNames[] = {"Not Used", "Sphere",  "Floor", "Light", "Haze",
                                           "View Pnt", "Polygon", "Ring",  "Cone",  "Ambient"};
    return kNames[static_cast<int>(kind)];
}

void SceneObject::SetTriple(Field first, const Triple& values) {
    for (int i = 0; i < 3; ++i) (*this)[first + i] = values[i];
}

void MovePoint(SceneObject& object, Field x, const Triple& distance, int times) {
    // Product and sum are formed in long double, so precision is not lost before the result is
    // stored as a float.
    for (int i = 0; i < 3; ++i) object[x + i] = Stored(object[x + i] + static_cast<long double>(distance[i]) * times);
}

SceneObject Moved(SceneObject object, const Triple& distance, int times) {
    switch (object.kind) {
        case ObjectKind::Polygon:
            for (const Field corner : kPolygonCorners) MovePoint(object, corner, distance, times);
            break;
        // A cone has two points: its apex moves here, and falling through moves its base.
        case ObjectKind::Cone: MovePoint(object, Field::apexX, distance, times); [[fallthrough]];
        case ObjectKind::Sphere:
        case ObjectKind::Light:
        case ObjectKind::Ring: MovePoint(object, Field::posX, distance, times); break;
        default: break;
    }
    return object;
}

}  // namespace lumra
