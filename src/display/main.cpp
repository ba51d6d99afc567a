// lumradsp: the one window of a running suite. The first program starts it.
#include <stdexcept>
#include <string>

#include "display/display.h"
#include "platform/ending.h"
#include "platform/machine.h"

int main() {
    using namespace lumra;
    DoWithoutTerminal();
    // Tested before the console is constructed as Inherited, so a start by hand ends with this
    // message.
    if (!SharedConsole::CanInherit()) return ComplainOnTerminal("lumradsp: start lumrascn, which opens this window");
    const SharedConsole console(SharedConsole::Origin::Inherited);
    WatchFirstProgram(*console);
    // Covers both opening the window and running it: a std::runtime_error from either is reported
    // on the terminal and ends as NoDisplay.
    try {
        Display display(*console);
        EndWindow(display.Run());
    } catch (const std::runtime_error& problem) {
        ComplainOnTerminal(std::string("LumraSCN: cannot open a window: ") + problem.what());
        EndWindow(WindowEnding::NoDisplay);
    }
}
