// lumradsp: the one window of a running suite. The first program starts it.
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "display/display.h"
#include "platform/machine.h"

namespace lumra {
namespace {

// Other threads are asleep on the console or inside SDL, so nothing is torn down: the system does that.
[[noreturn]] void End(const Console& console, int status) {
    PrintTextScreenOnTerminal(console.video.image);
    std::_Exit(status);
}

// The first program sends SIGTERM when it ends; if it is killed, the kernel does.
void EndWithFirstProgram(const Console& console) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::thread([&console, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        End(console, EXIT_FAILURE);
    }).detach();
}

}  // namespace
}  // namespace lumra

int main() {
    using namespace lumra;
    if (!SharedConsole::CanInherit()) return ComplainOnTerminal("lumradsp: start lumrascn, which opens this window");
    try {
        const SharedConsole console(SharedConsole::Origin::Inherited);
        Display display(*console);
        EndWithFirstProgram(*console);
        display.Run();
        End(*console, EXIT_SUCCESS);
    } catch (const std::runtime_error& problem) {
        std::_Exit(ComplainOnTerminal(std::string("LumraSCN: cannot open a window: ") + problem.what()));
    }
}
