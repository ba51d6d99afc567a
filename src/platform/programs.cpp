/*
 * Starts child processes by fork and exec, waits for them and tells how they ended. StartProcess
 * hears of a failed start through a pipe, so its caller gets either a running process or a
 * Failure. HasEnded only looks, while WaitForProcess also removes the dead process, after which
 * its number must not be used again. RunCommand joins these steps for one command line.
 */
#include "platform/programs.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utmp.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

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
    // The death signal is armed before the parent is checked. A starter that died earlier would
    // never trigger it, but then getppid no longer gives the starter's number.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != starter) return;
    if (terminal >= 0) {
        if (login_tty(terminal) != 0) return;
        std::signal(SIGHUP, SIG_DFL);  // a command does end with this terminal, which is its own
    }
    // Ignored signals stay ignored across exec, so the new program would inherit what this one
    // ignores.
    for (const int signal : {SIGINT, SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_DFL);
    execvp(arguments[0], arguments);
}

}  // namespace

std::string SuiteProgramPath(std::string_view name) {
    std::array<char, 4096> own{};
    const ssize_t length = readlink("/proc/self/exe", own.data(), own.size());
    // readlink adds no closing zero, so its length bounds the path. If it fails, the path is empty
    // and the bare name is returned.
    const std::string path(own.data(), length > 0 ? length : 0);
    return path.substr(0, path.rfind('/') + 1).append(name);
}

pid_t StartProcess(const std::vector<std::string>& arguments, int terminal) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // The pointers lead into the caller's strings, which must stay unchanged until the fork has
    // copied them.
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
    // While this process held the writing end open, read would never see the end of the pipe after
    // a successful start, and would block.
    reasonOut.Close();
    char reason = 0;
    if (read(reasonIn.number(), &reason, 1) == 1) {
        WaitForProcess(process);
        throw StartFailure(reason);
    }
    return process;
}

std::string ProcessName(pid_t process) {
    const Descriptor file(open(("/proc/" + std::to_string(process) + "/comm").c_str(), O_RDONLY | O_CLOEXEC));
    std::array<char, 32> line{};
    const ssize_t length = read(file.number(), line.data(), line.size());
    // The name ends in a line feed, which is cut off; a process that is already gone reads as "a
    // program".
    return length > 1 ? std::string(line.data(), length - 1) : "a program";
}

bool HasEnded(pid_t process) {
    siginfo_t end{};
    // For a process still running, waitid succeeds and leaves si_pid at 0. WNOWAIT keeps a dead
    // one in place for WaitForProcess, and an error counts as ended.
    return waitid(P_PID, process, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
}

ProcessEnd WaitForProcess(pid_t process) {
    // The first wait leaves the dead process in place, so that its name can still be read.
    siginfo_t end{};
    while (waitid(P_PID, process, &end, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    const std::string name = ProcessName(process);
    waitpid(process, nullptr, 0);
    // si_status holds the signal number for a killed process and the exit status for one that
    // ended by itself.
    if (end.si_code == CLD_KILLED || end.si_code == CLD_DUMPED) return {.name = name, .signal = end.si_status};
    return {.name = name, .exitStatus = end.si_status};
}

void ReportIfKilled(const ProcessEnd& end) {
    if (end.exitStatus) return;
    ComplainOnTerminal("LumraSCN: " + end.name + " died of signal " + std::to_string(end.signal) + " (" +
                       strsignal(end.signal) + ")");
}

void RunCommand(std::string_view line) {
    if (line.size() > kLongestCommandLine) throw Failure(Error::IllegalFunctionCall);
    std::vector<std::string> arguments{Setting("COMSPEC", SuiteProgramPath("lumracmd"))};
    if (!line.empty()) arguments.insert(arguments.end(), {"-c", std::string(line)});
    ReportIfKilled(WaitForProcess(StartProcess(arguments)));
}

}  // namespace lumra
