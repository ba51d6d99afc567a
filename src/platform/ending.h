// How a suite ends. The first program and its window watch each other, and the one that is left has the last word:
// it names a signal that killed the other, and prints what stands on the text screen.
//
//   The first program returns     it takes the window along, and its exit status is the suite's
//   The window ends by itself     the first program ends too, with the WindowEnding as its exit status
//   The window is killed          the first program fails
//   The first program is killed   the window ends too; Ctrl-C on the terminal is this case
//
// Every other process dies with its starter.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/console.h"

namespace lumra {

enum class WindowEnding { ClosedByUser = EXIT_SUCCESS, NoDisplay = EXIT_FAILURE };

// The first program's side: the window's process, for as long as this lives.
class WindowProcess {
public:
    // Returns once the window is open. Throws std::runtime_error when its program cannot be started.
    explicit WindowProcess(Console& console);
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;
    ~WindowProcess();

private:
    void Watch(const Console& console) const;

    std::atomic<bool> programReturned_{false};
    pid_t process_;
    std::jthread watcher_;
};

// The window's side. The first must be called before any other thread is started.
void WatchFirstProgram(const Console& console);
[[noreturn]] void EndWindow(WindowEnding ending);

}  // namespace lumra
