/*
 * Runs the window on one thread while two helpers watch the console's screen for changes and play
 * its beeps. Each turn of Run waits for SDL events, handles all that have arrived, lets the click
 * maker report what is due, passes events on to the console and redraws if something changed. Keys
 * and clicks both go through Send, which queues them for the console or, while the close question
 * shows, reads them as its answer. Once an ending is set, Run returns it.
 */
#include "display/display.h"

#include <algorithm>
#include <thread>

#include "display/close_question.h"
#include "display/speaker.h"
#include "platform/clock.h"
#include "platform/machine.h"

namespace lumra {
namespace {

using std::chrono::milliseconds;

constexpr Duration kLongestUnseenWork = milliseconds(30);
constexpr Duration kShortestFrame = milliseconds(8);
constexpr int kRetryMilliseconds = 10;

Duration Time() {
    return std::chrono::duration_cast<Duration>(Now());
}

// SDL cannot sleep on the console too, so this thread turns its changes into SDL events.
[[noreturn]] void WatchScreen(ChangeSignal& signal) {
    for (;;) {
        signal.Await(kLongestUnseenWork);
        SDL_Event changed{};
        changed.type = SDL_USEREVENT;
        SDL_PushEvent(&changed);
        // The pause limits redraw requests to one per 8 milliseconds, however often the screen
        // changes.
        std::this_thread::sleep_for(kShortestFrame);
    }
}

}  // namespace

WindowEnding Display::Run() {
    // Both threads are detached and hold references into the console, so the console must live as
    // long as they run.
    std::thread(WatchScreen, std::ref(console_.video.signal)).detach();
    std::thread(PlayBeeps, std::cref(console_.beeps)).detach();
    console_.windowOpen.Set(1);
    for (;;) {
        SDL_Event event;
        int got = SDL_WaitEventTimeout(&event, MillisecondsToSleep());
        // The queue is emptied before the single redraw below, so a burst of events costs one
        // picture. An ending stops the loop early.
        for (; got != 0 && !ending_; got = SDL_PollEvent(&event)) Handle(event);
        Send(clicks_.Tick(console_.pointer.Get(), Time(), console_.events.IsAwaited()));
        if (ending_) return *ending_;
        while (!unsent_.empty() && console_.events.Add(unsent_.front())) unsent_.pop_front();
        if (stale_) Redraw();
        // A hidden pointer comes back when it moves, or the user would lose it on the way out of the window.
        SDL_ShowCursor(console_.pointerShown || pointerMoved_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

int Display::MillisecondsToSleep() const {
    // Waiting events are offered to the console again after at most 10 milliseconds, even if SDL
    // reports nothing.
    if (!unsent_.empty()) return kRetryMilliseconds;
    const std::optional<Duration> tick = clicks_.NextTick();
    // SDL takes -1 as waiting without limit; with no tick due, only an event needs to wake the
    // loop.
    if (!tick) return -1;
    // Rounding up keeps the loop from waking just before the tick: 2.3 milliseconds become 3. A
    // tick already past gives 0, since a negative number would mean waiting for ever.
    return static_cast<int>(std::chrono::ceil<milliseconds>(std::max(*tick - Time(), Duration(0))).count());
}

void Display::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // never the close button, so there is nobody left to ask
            ComplainOnTerminal("LumraSCN: the display is gone");
            ending_ = WindowEnding::NoDisplay;
            break;
        // A close request only raises the question. It falls through to mark the picture stale, so
        // that Redraw shows it.
        case SDL_WINDOWEVENT: askingToClose_ |= event.window.event == SDL_WINDOWEVENT_CLOSE; [[fallthrough]];
        case SDL_USEREVENT: stale_ = true; break;
        case SDL_KEYDOWN: Type(keyboard_.Press(event.key.keysym)); break;
        case SDL_TEXTINPUT:
            for (const Key key : keyboard_.Text(event.text)) Type(key);
            break;
        case SDL_MOUSEMOTION:
            console_.pointer.Set(window_.ScreenPoint(event.motion.x, event.motion.y));
            pointerMoved_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        default: break;
    }
}

void Display::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const Button button = event.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right;
    console_.pointer.Set(window_.ScreenPoint(event.x, event.y));
    if (event.state == SDL_PRESSED) {
        // The dialogue number comes from the snapshot, the picture the user clicked on, because
        // the console's own image may have moved on since.
        clicks_.Press(button, console_.pointer.Get(), snapshot_->image.dialogue, Time());
    } else {
        Send(clicks_.Release(button));
    }
}

void Display::Type(Key key) {
    if (key == kNoKey) return;
    pointerMoved_ = false;
    // A click still held back is sent first, so that it stays ahead of the key typed after it.
    Send(clicks_.Flush());
    Send(Event{.key = key, .pointer = console_.pointer.Get()});
}

void Display::Send(const std::optional<Event>& event) {
    if (!event) return;
    // While the question shows, events that are no answer are dropped, and the console sees none
    // of them.
    if (!askingToClose_) {
        unsent_.push_back(*event);
    } else if (const std::optional<bool> close = CloseAnswer(*event)) {
        if (*close) ending_ = WindowEnding::ClosedByUser;
        askingToClose_ = false;
        stale_ = true;
    }
}

void Display::Redraw() {
    // The question is drawn on this copy only, so after "stay" the next redraw brings back the
    // console's picture.
    snapshot_->image = console_.video.image;
    if (askingToClose_) DrawCloseQuestion(*snapshot_);
    window_.Show(snapshot_->image);
    stale_ = false;
}

}  // namespace lumra
