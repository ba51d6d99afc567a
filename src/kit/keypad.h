// On-screen keys for the mouse, under the answer box and the selectors' list.
#pragma once

#include <span>

#include "platform/event.h"
#include "platform/screen.h"

namespace lumra {

struct PadKey {
    TextCell cell;  // only a click on the label's own cell counts
    char label;
    Key key;
};

struct Keypad {
    Box box;
    std::span<const PadKey> keys;
};

void DrawKeypad(Screen& screen, const Keypad& pad);

// The key that a left click stands for; for any other event, the event's own key.
Key KeypadKey(const Keypad& pad, const Event& event);

}  // namespace lumra
