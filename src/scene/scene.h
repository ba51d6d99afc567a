// A scene: its objects at the start and at the end of the animation, their labels, and its placed cells.
#pragma once

#include <array>
#include <string>

#include "scene/object.h"

namespace lumra {

// An array whose slots are numbered from 1, as the user sees them.
template <class T, int Count>
struct Slots {
    std::array<T, Count> all{};

    static constexpr bool Holds(int number) { return number >= 1 && number <= Count; }
    T& operator[](int number) { return all.at(number - 1); }
    const T& operator[](int number) const { return all.at(number - 1); }
    auto begin() { return all.begin(); }
    auto end() { return all.end(); }
    auto begin() const { return all.begin(); }
    auto end() const { return all.end(); }
    bool operator==(const Slots&) const = default;
};

constexpr int kObjectCount = 50;
constexpr int kPlacedCellCount = 20;
constexpr int kLongestSceneName = 6;  // also of a cell, which is named after its scene

using ObjectTable = Slots<SceneObject, kObjectCount>;

struct PlacedCell {
    std::string name;                   // empty in a free slot
    std::array<std::string, 3> offset;  // as typed
    Triple end{};
    float reserved4 = 0;
    float reserved5 = 0;

    Triple OffsetValue() const;
    bool operator==(const PlacedCell&) const = default;
};

using PlacedCells = Slots<PlacedCell, kPlacedCellCount>;

struct Scene {
    ObjectTable startTable;
    ObjectTable endTable;
    Slots<std::string, kObjectCount> labels;
    PlacedCells placedCells;
    float frameCount = 0;
    std::string linkName;

    bool operator==(const Scene&) const = default;
};

struct TableScan {
    int firstFree = 0;  // 0 in a full table
    int usedCount = 0;
    bool viewPointPresent = false;
    bool ambientPresent = false;

    bool IsFull() const { return firstFree == 0; }
};

TableScan ScanObjectTable(const ObjectTable& table);

int CountKinds(const ObjectTable& table, KindSet kinds);

}  // namespace lumra
