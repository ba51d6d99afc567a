#include "platform/ending.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

#include "platform/error.h"
#include "platform/machine.h"
#include "platform/programs.h"

namespace lumra {
namespace {

// What the system sends the window when the first program is gone.
constexpr int kOrphanedSignal = SIGUSR1;

std::atomic<Console*> notedConsole{nullptr};

void NoteSignalAndDie(int signal) {
    if (Console* console = notedConsole) console->fatalSignal = signal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Only a process's starter learns what killed it, so the first program leaves its window a note.
void NoteFatalSignals(Console& console) {
    notedConsole = &console;
    for (const int signal : {SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
                             SIGALRM, SIGTERM, SIGXCPU, SIGSYS}) {
        struct sigaction present {};
        sigaction(signal, nullptr, &present);
        if (present.sa_handler == SIG_DFL) std::signal(signal, NoteSignalAndDie);
    }
}

void PrintTextScreen(const Console& console) {
    const Image& image = console.video.image;
    const std::string text = image.Text();
    if (image.mode == Mode::Text && !text.empty()) PrintOnTerminal(text + '\n');
}

pid_t StartWindow() {
    try {
        return StartProcess({SuiteProgramPath("lumradsp")});
    } catch (const Failure&) {
        throw std::runtime_error("cannot start lumradsp, which shows the window");
    }
}

}  // namespace

WindowProcess::WindowProcess(Console& console)
    : process_(StartWindow()), watcher_([this, &console] { Watch(console); }) {
    NoteFatalSignals(console);
    while (!console.HasWindow()) console.windowOpen.SleepWhile(0);
}

WindowProcess::~WindowProcess() {
    notedConsole = nullptr;
    programReturned_ = true;
    kill(process_, SIGKILL);
}

void WindowProcess::Watch(const Console& console) const {
    const ProcessEnd window = WaitForProcess(process_);
    PrintTextScreen(console);
    if (programReturned_) return;
    ReportIfKilled(window);
    std::_Exit(window.exitStatus.value_or(EXIT_FAILURE));
}

void WatchFirstProgram(const Console& console) {
    std::signal(SIGINT, SIG_IGN);  // Ctrl-C reaches both; the window waits its turn
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, kOrphanedSignal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    prctl(PR_SET_PDEATHSIG, kOrphanedSignal);
    std::thread([&console, signals, name = ProcessName(getppid())] {
        int signal = 0;
        sigwait(&signals, &signal);
        PrintTextScreen(console);
        if (console.fatalSignal != SIGINT) ReportIfKilled({.name = name, .signal = console.fatalSignal});
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

// Other threads are asleep on the console or inside the window's libraries, so nothing is torn down.
void EndWindow(WindowEnding ending) {
    std::_Exit(static_cast<int>(ending));
}

}  // namespace lumra
