/*
 * Keeps the graphics screen current around other programs: input is presented before a command
 * line runs, and graphics mode is entered again once it returns.
 */
#include "kit/ui.h"

#include "platform/programs.h"

namespace lumra {

Ui::Ui(Console& console) : screen(console.video), input(console), console_(console) {
    screen.Enter(Mode::Graphics);
}

void Ui::Call(std::string_view commandLine) {
    input.Present();
    RunCommand(commandLine);
    screen.Enter(Mode::Graphics);
}

void Ui::CallOnTextScreen(std::string_view commandLine) {
    screen.SetMode(Mode::Text);
    Call(commandLine);
}

void Ui::CallHelp() {
    Call("lumrahlp.exe");
    screen.Fill(kWholeScreen, Colour::Grey);
}

}  // namespace lumra
