// One thing that the user did: a key, or a click.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace lumra {

// A character's code; or, for a key without a character, kTwoByte plus its second byte.
using Key = int;

constexpr Key kNoKey = 0;
constexpr Key kCtrlC = 3;
constexpr Key kBackspace = 8;
constexpr Key kLineFeed = 10;
constexpr Key kEnter = 13;
constexpr Key kEscape = 27;
constexpr Key kTwoByte = 0x100;
constexpr Key kF1 = kTwoByte + 59;

constexpr bool IsCharacter(Key key) {
    return key != kNoKey && key < kTwoByte;
}

// A dialogue is a menu, a list or a box. Each one that comes onto the screen takes the next number.
using DialogueNumber = std::uint64_t;

// With neither a key nor a button, an event only says that time has passed.
struct Event {
    Key key = kNoKey;
    bool left = false;
    bool right = false;
    Point pointer = {};           // where the pointer stood at that moment
    DialogueNumber dialogue = 0;  // the one that a click is meant for

    bool operator==(const Event&) const = default;
    bool IsEmpty() const { return key == kNoKey && !left && !right; }
};

}  // namespace lumra
