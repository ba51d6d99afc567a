// The console: one block of shared memory that holds the screen, the input and the beep for all programs.
#pragma once

#include <csignal>
#include <cstdint>

#include "platform/descriptor.h"
#include "platform/event_queue.h"
#include "platform/video.h"

namespace lumra {

// A pixel of the screen, held as its number.
class SharedPoint {
public:
    void Set(Point point) { pixel_ = point.y * kScreenWidth + point.x; }
    Point Get() const {
        const int pixel = pixel_;
        return {pixel % kScreenWidth, pixel / kScreenWidth};
    }

private:
    Shared<int> pixel_{0};
};

struct Console {
    Video video;
    EventQueue events;
    SharedPoint pointer;
    Shared<bool> pointerShown{true};
    SharedWord beeps;
    SharedWord windowOpen;
    Shared<int> fatalSignal{SIGKILL};  // of the first program, which can note any signal but this one

    // Without a window time stands still: pauses are added up here instead of slept.
    Shared<std::int64_t> pausedMicroseconds{0};

    bool HasWindow() const { return windowOpen.Get() != 0; }
};

// A process's mapping of a console.
class SharedConsole {
public:
    enum class Origin { New, Inherited };

    static bool CanInherit();

    // A new console is inherited by every program started afterwards. Throws std::runtime_error.
    explicit SharedConsole(Origin origin);
    SharedConsole(const SharedConsole&) = delete;
    SharedConsole& operator=(const SharedConsole&) = delete;
    ~SharedConsole();

    Console& operator*() const { return *console_; }
    Console* operator->() const { return console_; }

private:
    Descriptor created_;
    Console* console_;
};

}  // namespace lumra
