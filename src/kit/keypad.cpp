/*
 * Draws a keypad and answers clicks on it from the same table, so a key responds exactly where its
 * label was printed.
 */
#include "kit/keypad.h"

#include "kit/frames.h"

namespace lumra {

void DrawKeypad(Screen& screen, const Keypad& pad) {
    DrawFramedBox(screen, pad.box, Colour::Grey);
    for (const PadKey& key : pad.keys) {
        DrawFramedBox(screen, {key.cell.column * kGlyphWidth - 17, key.cell.row * kGlyphHeight - 21, 24, 24});
        screen.Print(key.cell, {&key.label, 1});
    }
}

Key KeypadKey(const Keypad& pad, const Event& event) {
    for (const PadKey& key : pad.keys) {
        // A left click beside the labels falls through to the event's own key.
        if (event.left && key.cell == CellUnder(event.pointer)) return key.key;
    }
    return event.key;
}

}  // namespace lumra
