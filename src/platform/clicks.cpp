#include "platform/clicks.h"

#include <cstdlib>

namespace lumra {
namespace {

constexpr Duration kTogether = std::chrono::milliseconds(60);
constexpr Duration kDoubleClickTime = std::chrono::milliseconds(500);
constexpr Duration kLongestRun = std::chrono::seconds(1);
constexpr Duration kRepeatDelay = std::chrono::milliseconds(500);
constexpr Duration kRepeatPeriod = std::chrono::milliseconds(200);
constexpr Duration kRetryPeriod = std::chrono::milliseconds(10);

bool& FlagOf(Event& event, Button button) {
    return button == Button::Left ? event.left : event.right;
}

bool IsSamePlace(Point a, Point b) {
    constexpr int kTremor = 8;  // pixels; half the way from one menu row to the next
    return std::abs(a.x - b.x) <= kTremor && std::abs(a.y - b.y) <= kTremor;
}

}  // namespace

void ClickMaker::Press(Button button, Point at, DialogueNumber shown, Duration now) {
    FlagOf(down_, button) = true;
    if (down_.left && down_.right) {
        click_.left = click_.right = true;
    } else {
        const bool inRun = FlagOf(click_, button) && IsSamePlace(at, click_.pointer) &&
                           now - pressedAt_ <= kDoubleClickTime && now < runEndsAt_;
        if (!inRun) runEndsAt_ = now + kLongestRun;
        click_ = {.left = down_.left, .right = down_.right, .pointer = at, .dialogue = inRun ? click_.dialogue : shown};
    }
    phase_ = Phase::Pending;
    pressedAt_ = now;
    repeatAt_ = now + kRepeatDelay;
}

std::optional<Event> ClickMaker::Release(Button button) {
    FlagOf(down_, button) = false;
    const std::optional<Event> click = Flush();
    phase_ = Phase::Over;  // letting go of one of two buttons must not turn "both" into repeats of the other
    return click;
}

std::optional<Event> ClickMaker::Flush() {
    if (phase_ != Phase::Pending) return std::nullopt;
    phase_ = Phase::Repeating;
    return click_;
}

std::optional<Event> ClickMaker::Tick(Point pointer, Duration now, bool programWaits) {
    const std::optional<Duration> due = NextTick();
    if (!due || now < *due) return std::nullopt;
    if (phase_ == Phase::Pending) return Flush();
    repeatAt_ = now + (programWaits ? kRepeatPeriod : kRetryPeriod);
    click_.pointer = pointer;
    return programWaits ? std::optional(click_) : std::nullopt;
}

std::optional<Duration> ClickMaker::NextTick() const {
    // The right button alone cancels, which the left one could not undo by joining it: so it waits for its release.
    if (phase_ == Phase::Over || !click_.left) return std::nullopt;
    return phase_ == Phase::Pending ? pressedAt_ + kTogether : repeatAt_;
}

}  // namespace lumra
