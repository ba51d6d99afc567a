#include "platform/programs.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utmp.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/error.h"
#include "platform/machine.h"

namespace lumra {
namespace {

constexpr std::size_t kLongestCommandLine = 124;

Failure StartFailure(int code) {
    return Failure(code == ENOMEM || code == EAGAIN ? Error::OutOfMemory : Error::IllegalFunctionCall);
}

// Runs in the new process; returns only when the program could not be started.
void BecomeProgram(char* const* arguments, pid_t starter, int terminal) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != starter) return;
    if (terminal >= 0 && login_tty(terminal) != 0) return;
    for (const int signal : {SIGINT, SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_DFL);
    execvp(arguments[0], arguments);
}

}  // namespace

std::string SuiteProgramPath(std::string_view name) {
    std::array<char, 4096> own{};
    const ssize_t length = readlink("/proc/self/exe", own.data(), own.size());
    const std::string path(own.data(), length > 0 ? length : 0);
    return path.substr(0, path.rfind('/') + 1).append(name);
}

pid_t StartProcess(const std::vector<std::string>& arguments, int terminal) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    // The pipe closes by itself on a successful start; otherwise it carries the reason.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw StartFailure(errno);
    const Descriptor reasonIn(ends[0]);
    Descriptor reasonOut(ends[1]);

    const pid_t starter = getpid();
    const pid_t process = fork();
    if (process < 0) throw StartFailure(errno);
    if (process == 0) {
        BecomeProgram(pointers.data(), starter, terminal);
        const char reason = static_cast<char>(errno);
        WriteAll(reasonOut.number(), {&reason, 1});
        _exit(EXIT_FAILURE);
    }
    reasonOut.Close();
    char reason = 0;
    if (read(reasonIn.number(), &reason, 1) == 1) {
        WaitForProcess(process);
        throw StartFailure(reason);
    }
    return process;
}

int WaitForProcess(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void RunCommand(std::string_view line) {
    if (line.size() > kLongestCommandLine) throw Failure(Error::IllegalFunctionCall);
    std::vector<std::string> arguments{Setting("COMSPEC", SuiteProgramPath("lumracmd"))};
    if (!line.empty()) arguments.insert(arguments.end(), {"-c", std::string(line)});
    WaitForProcess(StartProcess(arguments));
}

}  // namespace lumra
