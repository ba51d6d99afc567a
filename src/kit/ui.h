// What every screen of a program works with.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace lumra {

class Ui {
public:
    // Switches to the graphics screen, keeping what an earlier program drew on it.
    explicit Ui(Console& console);

    void Beep() { lumra::Beep(console_); }
    void Pause(Duration length) { lumra::Pause(console_, length); }

    // Runs a command line, waits, and sees to it that the graphics screen is active again.
    void Call(std::string_view commandLine);
    void CallOnTextScreen(std::string_view commandLine);

    // Runs the help viewer and wipes its pages away: the whole screen is grey afterwards.
    void CallHelp();

    Screen screen;
    Input input;
    bool mouse = false;  // the mouse switch

private:
    Console& console_;
};

// F1 reads as this in the programs that offer help.
constexpr char kHelpKey = '!';

// Thrown when the user backs out of a prompt; the program's loop catches it.
struct Abandoned {};

constexpr Box kViewArea{0, 0, 479, 479};

}  // namespace lumra
