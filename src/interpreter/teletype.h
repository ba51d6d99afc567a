// The interpreter's output: shown on the suite's screen and copied to the terminal.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/screen.h"

namespace lumra {

class Teletype {
public:
    explicit Teletype(Console& console) : console_(console), screen_(console.video) {}

    // Takes any bytes, in any pieces. The screen leaves out escape sequences, which it cannot follow.
    void Print(std::string_view bytes);

    // Marks where the next character goes, without moving on.
    void ShowCursor(bool shown);

private:
    enum class State { Plain, AfterEscape, InSequence };

    void Show(char byte);

    Console& console_;
    Screen screen_;
    State state_ = State::Plain;
};

}  // namespace lumra
