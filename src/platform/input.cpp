/*
 * Turns the console's events into what one program sees: each passes through Delivered, which
 * voids clicks aimed at an earlier dialogue, swaps in the F1 replacement and blanks out the mouse
 * when there is no driver. Present moves the dialogue number on, and that number decides which
 * clicks still count.
 */
#include "platform/input.h"

#include "platform/machine.h"

namespace lumra {
namespace {

constexpr Point kBelowScreen{0, kScreenHeight};

}  // namespace

Input::Input(Console& console) : console_(console), mouseDriver_(Setting("LUMRA_MOUSE") != "off") {}

void Input::Present(std::string_view name) {
    if (!name.empty() && name == presented_) return;
    presented_ = name;
    ++console_.video.image.dialogue;
    console_.video.signal.Changed();
}

Event Input::Delivered(Event event) const {
    if (event.dialogue != console_.video.image.dialogue) event.left = event.right = false;
    if (event.key == kF1) event.key = f1_;
    return mouseDriver_ ? event : Event{.key = event.key, .pointer = kBelowScreen};
}

Event Input::Wait(Duration atMost) {
    std::optional<Event> event = console_.events.Take();
    if (!event) {
        console_.video.signal.Settled();
        // The wait may end with nothing to take; the caller then gets an empty event. Without a
        // window the caller's time limit gives way to kForever.
        console_.events.Await(console_.HasWindow() ? atMost : kForever);
        event = console_.events.Take();
    }
    return Delivered(event.value_or(Event{}));
}

Key Input::WaitKey() {
    Present();
    HideMousePointer();
    Key key = kNoKey;
    while (key == kNoKey) key = Wait().key;
    return key;
}

Key Input::PollKey() {
    // Going through WaitKey means that a waiting key also hides the pointer and outdates earlier
    // clicks.
    return console_.events.HoldsKey() ? WaitKey() : kNoKey;
}

Point Input::PointerPosition() const {
    return mouseDriver_ ? console_.pointer.Get() : kBelowScreen;
}

void Input::ShowPointer(bool shown) {
    if (console_.pointerShown.exchange(shown) != shown) console_.video.signal.Changed();
}

}  // namespace lumra
