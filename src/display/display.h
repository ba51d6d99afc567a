// The window's event loop: shows the console's screen and feeds it keys and clicks.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "display/keys.h"
#include "display/window.h"
#include "platform/clicks.h"
#include "platform/console.h"
#include "platform/ending.h"

namespace lumra {

class Display {
public:
    explicit Display(Console& console) : console_(console) {}

    WindowEnding Run();

private:
    int MillisecondsToSleep() const;
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void Type(Key key);
    void Send(const std::optional<Event>& event);
    void Redraw();

    Console& console_;
    Window window_;
    Keyboard keyboard_;
    ClickMaker clicks_;
    std::deque<Event> unsent_;                                     // waits here while the console's queue is full
    std::unique_ptr<Video> snapshot_ = std::make_unique<Video>();  // what the window shows, close question included
    bool stale_ = true;
    bool pointerMoved_ = false;
    bool askingToClose_ = false;
    std::optional<WindowEnding> ending_;
};

}  // namespace lumra
