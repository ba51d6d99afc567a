/*
 * Turns a table of value rows into menu rows, matches a pressed key to its row and asks for the
 * new value. Drawing and waiting need the same table and the same object kind, or the keys would
 * not fit what is shown.
 */
#include "scene/value_menu.h"

#include <algorithm>

#include "kit/answer_box.h"
#include "kit/numbers.h"

namespace lumra {
namespace {

std::string RowText(const ValueRow& row, double value) {
    const std::string label(row.label);
    // Undoes the division in AskValue: with divisor 100, a typed 25 is stored as 0.25 and shown as
    // 25%.
    if (row.form.inPercent) return label + NumberItem(value * row.form.divisor) + "%";
    return label + NumberItem(value) + (label.ends_with('(') ? ")" : "");
}

}  // namespace

void AddValueRows(Menu& menu, ValueRows rows, const SceneObject& object, Colour colour) {
    for (const ValueRow& row : rows) {
        if (row.shownFor.Has(object.kind)) {
            menu.push_back({row.row, row.key, RowText(row, object[row.field]), colour});
        } else if (row.hiddenFor.Has(object.kind)) {
            menu.push_back({row.row, row.key});
        }
    }
}

// The kind is tested with the key, so rows for different kinds can share a key. The first match
// wins.
const ValueRow* FindValueRow(ValueRows rows, Key key, ObjectKind kind) {
    for (const ValueRow& row : rows) {
        if (row.key == key && (row.shownFor.Has(kind) || row.hiddenFor.Has(kind))) return &row;
    }
    return nullptr;
}

ValueChoice WaitValueRow(Ui& ui, const Menu& menu, ValueRows rows, ObjectKind kind, std::string_view otherKeys) {
    for (;;) {
        const Key key = WaitMenuKey(ui, menu);
        // The row points into the caller's table, which must outlive the choice.
        const ValueRow* row = FindValueRow(rows, key, kind);
        if (row != nullptr || std::ranges::count(otherKeys, key) > 0) return {key, row};
    }
}

float AskValue(Ui& ui, const ValueRow& row) {
    return AskNumber(ui, {row.prompt, row.form.limit, std::string(row.preset)}) / row.form.divisor;
}

}  // namespace lumra
