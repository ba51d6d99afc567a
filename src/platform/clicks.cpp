#include "platform/clicks.h"

#include <utility>

namespace lumra {
namespace {

constexpr Duration kTogether = std::chrono::milliseconds(60);
constexpr Duration kRepeatDelay = std::chrono::milliseconds(500);
constexpr Duration kRepeatPeriod = std::chrono::milliseconds(200);
constexpr Duration kRetryPeriod = std::chrono::milliseconds(10);

bool& FlagOf(Event& event, Button button) {
    return button == Button::Left ? event.left : event.right;
}

}  // namespace

void ClickMaker::Press(Button button, Point at, Duration now) {
    if (!pending_) {
        pending_ = Event{.pointer = at};
        pressedAt_ = now;
    }
    FlagOf(*pending_, button) = true;
    held_ = *pending_;
    repeatAt_ = now + kRepeatDelay;
}

std::optional<Event> ClickMaker::Release(Button button) {
    // Letting go of one of two buttons must not turn "both" into repeats of the other.
    if (FlagOf(held_, button)) held_ = {};
    return Flush();
}

std::optional<Event> ClickMaker::Flush() {
    return std::exchange(pending_, std::nullopt);
}

std::optional<Event> ClickMaker::Tick(Point pointer, Duration now, bool programWaits) {
    if (pending_) return now >= pressedAt_ + kTogether ? Flush() : std::nullopt;
    if (held_.IsEmpty() || now < repeatAt_) return std::nullopt;
    repeatAt_ = now + (programWaits ? kRepeatPeriod : kRetryPeriod);
    held_.pointer = pointer;
    return programWaits ? std::optional(held_) : std::nullopt;
}

std::optional<Duration> ClickMaker::NextTick() const {
    if (pending_) return pressedAt_ + kTogether;
    return held_.IsEmpty() ? std::nullopt : std::optional(repeatAt_);
}

}  // namespace lumra
