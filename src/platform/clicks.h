// Turns the raw presses and releases of the mouse buttons into clicks: one press is one action, on what the user saw.
#pragma once

#include <optional>

#include "platform/event.h"
#include "platform/shared_word.h"

namespace lumra {

enum class Button { Left, Right };

// Times count from any fixed moment.
class ClickMaker {
public:
    // The click is meant for the dialogue that is shown, unless it only carries on the press before it: by joining
    // a button that is still held, or in a run of quick presses at one place, which lasts a second at most.
    void Press(Button button, Point at, DialogueNumber shown, Duration now);

    // A release ends the wait for the second button, so it may complete a click.
    std::optional<Event> Release(Button button);

    // Completes a click at once, so that a key typed after it does not overtake it.
    std::optional<Event> Flush();

    // The click that time has brought: a press whose partner did not come, or the repeat of a held button.
    // Repeats never pile up: they are made only while a program waits for input.
    std::optional<Event> Tick(Point pointer, Duration now, bool programWaits);

    // When Tick is next worth calling.
    std::optional<Duration> NextTick() const;

private:
    enum class Phase { Pending, Repeating, Over };

    Event click_;  // of the latest press
    Phase phase_ = Phase::Over;
    Event down_;  // its flags are the buttons that are held
    Duration pressedAt_{};
    Duration runEndsAt_{};
    Duration repeatAt_{};
};

}  // namespace lumra
