// Time and sound: pauses, a fine clock and the beep.
#pragma once

#include "platform/console.h"

namespace lumra {

// Pauses are given in rounds: calibrated ones in the programs that get a speed factor, fixed ones elsewhere.
constexpr Duration CalibratedRounds(int rounds) {
    return Duration(100) * rounds;
}
constexpr Duration FixedRounds(int rounds) {
    return Duration(25) * rounds;
}

// The time since some fixed moment; it never steps back.
std::chrono::nanoseconds Now();

void Pause(Console& console, Duration length);

// Returns at once; the window plays the tone.
void Beep(Console& console);

}  // namespace lumra
