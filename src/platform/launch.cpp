#include "platform/launch.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/error.h"
#include "platform/machine.h"
#include "platform/programs.h"

namespace lumra {
namespace {

// Two suites in one folder would read each other's hand-over files.
Descriptor LockFolder() {
    Descriptor folder(open(".", O_RDONLY | O_CLOEXEC));
    if (flock(folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("already running in this folder");
    }
    return folder;
}

// The display's process, for as long as the first program runs.
class WindowProcess {
public:
    explicit WindowProcess(Console& console) : process_(Start()), watcher_([this, &console] { Watch(console); }) {
        while (!console.HasWindow()) console.windowOpen.SleepWhile(0);
    }
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;
    ~WindowProcess() {
        closing_ = true;
        kill(process_, SIGTERM);
    }

private:
    static pid_t Start() {
        try {
            return StartProcess({SuiteProgramPath("lumradsp")});
        } catch (const Failure&) {
            throw std::runtime_error("cannot start lumradsp, which shows the window");
        }
    }

    void Watch(const Console& console) const {
        const int status = WaitForProcess(process_);
        if (status > EXIT_FAILURE) PrintTextScreenOnTerminal(console.video.image);  // it had no time to do so
        if (!closing_) std::_Exit(status == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    std::atomic<bool> closing_{false};
    pid_t process_;
    std::jthread watcher_;
};

}  // namespace

int RunOnConsole(const std::function<int(Console&)>& program) {
    // A closed terminal or a file size limit is a failed write, not the end of the user's work.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (SharedConsole::CanInherit()) return program(*SharedConsole(SharedConsole::Origin::Inherited));
        const Descriptor lock = LockFolder();
        const SharedConsole console(SharedConsole::Origin::New);
        const WindowProcess window(*console);
        return program(*console);
    } catch (const std::exception& problem) {
        return ComplainOnTerminal(std::string("LumraSCN: ") + problem.what());
    }
}

}  // namespace lumra
