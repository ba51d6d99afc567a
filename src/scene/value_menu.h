// Menu rows that show a field of an object and ask for its new value.
#pragma once

#include <span>
#include <string_view>

#include "kit/menu.h"
#include "scene/object.h"

namespace lumra {

enum class ValueForm {
    Stored,   // the field as it is; a label that opens a bracket gets it closed
    Percent,  // the field times its divisor, and "%"
};

struct ValueRow {
    int row = 0;
    Key key = kNoKey;  // none: the row only shows
    std::string_view label;
    Field field;
    std::string_view prompt = {};
    int limit = 5;
    float divisor = 1;  // the answer is divided by it
    ValueForm form = ValueForm::Stored;
    std::string_view preset = {};
    KindSet shownFor = kUsedKinds;
    KindSet actsFor = kUsedKinds;
};

// The row for these kinds only.
constexpr ValueRow For(KindSet kinds, ValueRow row) {
    row.shownFor = row.actsFor = kinds;
    return row;
}

// The row with a key that acts for these kinds, whichever it is shown for.
constexpr ValueRow ActingFor(KindSet kinds, ValueRow row) {
    row.actsFor = kinds;
    return row;
}

using ValueRows = std::span<const ValueRow>;

// A row that acts for the object's kind without being shown for it can still be clicked.
void AddValueRows(Menu& menu, ValueRows rows, const SceneObject& object, Colour colour = Colour::White);

// The row that the key acts on for this kind, or null.
const ValueRow* FindValueRow(ValueRows rows, Key key, ObjectKind kind);

struct ValueChoice {
    Key key;
    const ValueRow* row;  // null for one of the other keys
};

// Waits until the user chooses one of the rows or one of the other keys.
ValueChoice WaitValueRow(Ui& ui, const Menu& menu, ValueRows rows, ObjectKind kind, std::string_view otherKeys = "Z");

// The value to store.
float AskValue(Ui& ui, const ValueRow& row);

}  // namespace lumra
