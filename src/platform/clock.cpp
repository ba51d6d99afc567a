/*
 * Reads a steady clock, counts beeps in shared memory, and makes a pause a real sleep or, without
 * a window, only a sum.
 */
#include "platform/clock.h"

#include <thread>

namespace lumra {

std::chrono::nanoseconds Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void Pause(Console& console, Duration length) {
    console.video.signal.Settled();
    if (console.HasWindow()) {
        std::this_thread::sleep_for(length);
    } else {
        console.pausedMicroseconds += length.count();
    }
}

void Beep(Console& console) {
    console.beeps.Set(console.beeps.Get() + 1);
}

}  // namespace lumra
