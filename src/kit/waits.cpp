/*
 * Waits for keys and clicks, with the mouse switch deciding how much of an event gets through:
 * PollMouse filters by it, WaitKeyOrClick ignores it.
 */
#include "kit/waits.h"

#include "kit/frames.h"
#include "platform/ascii.h"

namespace lumra {

void DetectMouse(Ui& ui) {
    ui.mouse = CellUnder(ui.input.PointerPosition()).row <= kTextRows;
}

Event PollMouse(Ui& ui, Duration atMost) {
    ui.screen.MoveCursor({2, 1});  // where the interpreter's word on a missing program will stand
    ui.input.ShowMousePointer();
    const Event event = ui.input.Wait(atMost);
    // With the switch off only the key and the pointer position are passed on, so no button
    // appears pressed.
    return ui.mouse ? event : Event{.key = event.key, .pointer = event.pointer};
}

Event WaitKeyOrClick(Ui& ui, EndingButtons buttons, std::string_view name) {
    ui.input.Present(name);
    ui.input.ShowMousePointer();
    for (;;) {
        Event event = ui.input.Wait();
        event.key = UpperCase(event.key);
        // A right click under EndingButtons::Left goes round again.
        if (event.key != kNoKey || event.left || (event.right && buttons == EndingButtons::Either)) return event;
    }
}

Event WaitToContinue(Ui& ui, EndingButtons buttons) {
    if (ui.mouse) DrawCaptionButton(ui.screen, kContinueButton, "Click Button To Continue");
    return WaitKeyOrClick(ui, buttons);
}

}  // namespace lumra
