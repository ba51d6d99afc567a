#include "platform/launch.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>

#include "platform/ending.h"
#include "platform/machine.h"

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

}  // namespace

int RunOnConsole(const std::function<int(Console&)>& program) {
    DoWithoutTerminal();
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit is a failed write, not the end of the user's work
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
