// The blocks of lines that scene files, hand-overs and libraries are made of.
// Each takes a TextReader or a TextWriter, so its order stands once for both directions.
#pragma once

#include "kit/text_file.h"
#include "scene/scene.h"

namespace lumra {

inline void KindItem(TextReader& file, ObjectKind& kind) {
    kind = static_cast<ObjectKind>(file.WholeNumber(static_cast<int>(ObjectKind::Ambient)));
}

inline void KindItem(TextWriter& file, ObjectKind kind) {
    file.Number(static_cast<int>(kind));
}

// Every element of a range as one item.
void EachItem(auto& file, auto& values) {
    for (auto& value : values) file.Items(value);
}

void ObjectTableBlock(auto& file, auto& table) {
    for (auto& object : table) {
        KindItem(file, object.kind);
        EachItem(file, object.fields);
    }
}

// Fifty rows of two texts, of which the last ten are always empty.
void PlacedCellStrings(auto& file, auto& cells) {
    constexpr int kSpareTexts = 20;
    for (auto& cell : cells) file.Items(cell.name, cell.offset[0]);
    for (auto& cell : cells) file.Items(cell.offset[1], cell.offset[2]);
    for (int spare = 0; spare < kSpareTexts; ++spare) file.Label("");
}

void CellEndTable(auto& file, auto& cells) {
    for (auto& cell : cells) file.Items(cell.end[0], cell.end[1], cell.end[2], cell.reserved4, cell.reserved5);
}

}  // namespace lumra
