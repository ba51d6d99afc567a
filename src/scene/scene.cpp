/*
 * Turns typed offsets into numbers and sums up an object table in one TableScan.
 */
#include "scene/scene.h"

#include <algorithm>

#include "kit/numbers.h"

namespace lumra {

Triple PlacedCell::OffsetValue() const {
    return {NumberValue(offset[0]), NumberValue(offset[1]), NumberValue(offset[2])};
}

int CountKinds(const ObjectTable& table, KindSet kinds) {
    return static_cast<int>(std::ranges::count_if(table, [&](const SceneObject& o) { return kinds.Has(o.kind); }));
}

TableScan ScanObjectTable(const ObjectTable& table) {
    const auto* const free = std::ranges::find_if_not(table, &SceneObject::IsUsed);
    // Slots count from 1 but positions from 0: with only slots 1 and 2 used, position 2 is
    // reported as 3, which leaves 0 for a full table.
    return {.firstFree = free == table.end() ? 0 : static_cast<int>(free - table.begin()) + 1,
            .usedCount = CountKinds(table, kUsedKinds),
            .viewPointPresent = CountKinds(table, {ObjectKind::ViewPoint}) > 0,
            .ambientPresent = CountKinds(table, {ObjectKind::Ambient}) > 0};
}

}  // namespace lumra
