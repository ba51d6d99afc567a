// Menu rows that show a field of an object and ask for its new value.
#pragma once

#include <span>
#include <string_view>

#include "kit/menu.h"
#include "scene/object.h"

namespace lumra {

// How a value is typed and how its row shows it.
struct ValueForm {
    int limit;               // of the answer, in characters
    float divisor = 1;       // the answer is divided by it
    bool inPercent = false;  // shown as it was typed, with "%"; else as it is stored
};

constexpr ValueForm kFiveCharacters{.limit = 5};
constexpr ValueForm kThreeCharacters{.limit = 3};
constexpr ValueForm kUnitsAsPercent{.limit = 3, .inPercent = true};
constexpr ValueForm kTenthsAsPercent{.limit = 3, .divisor = 10, .inPercent = true};
constexpr ValueForm kHundredthsAsPercent{.limit = 3, .divisor = 100, .inPercent = true};
constexpr ValueForm kHundredthsAsFraction{.limit = 3, .divisor = 100};

constexpr int kNoRow = 0;  // for a key that has nothing to see or to click

struct ValueRow {
    int row;
    Key key = kNoKey;             // none: the row only shows
    std::string_view label = {};  // one that opens a bracket gets it closed
    std::string_view prompt = {};
    Field field;
    bool toggles = false;  // between 0 and 1, instead of asking
    ValueForm form = kFiveCharacters;
    std::string_view preset = {};
    KindSet shownFor = kUsedKinds;
    KindSet hiddenFor = {};  // for these kinds the key and the click act, although nothing shows
};

using ValueRows = std::span<const ValueRow>;

void AddValueRows(Menu& menu, ValueRows rows, const SceneObject& object, Colour colour = Colour::White);

// The row that the key acts on for this kind, or null.
const ValueRow* FindValueRow(ValueRows rows, Key key, ObjectKind kind);

struct ValueChoice {
    Key key;
    const ValueRow* row;  // null for one of the other keys
};

// Waits until the user chooses one of the rows or one of the other keys.
ValueChoice WaitValueRow(Ui& ui, const Menu& menu, ValueRows rows, ObjectKind kind, std::string_view otherKeys = "Z");

// Asks for the value to store.
float AskValue(Ui& ui, const ValueRow& row);

}  // namespace lumra
