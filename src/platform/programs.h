// Starting other programs. A started program dies with its starter, so none is ever left behind.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumra {

// The path of one of the suite's executables, which all stand in one folder.
std::string SuiteProgramPath(std::string_view name);

// Starts arguments[0], on the given pseudo-terminal if there is one.
// Throws Error::IllegalFunctionCall or Error::OutOfMemory when it cannot be started.
pid_t StartProcess(const std::vector<std::string>& arguments, int terminal = -1);

std::string ProcessName(pid_t process);

struct ProcessEnd {
    std::string name;
    std::optional<int> exitStatus = {};  // nothing for a process that was killed,
    int signal = 0;                      // and then this is what killed it
};

bool HasEnded(pid_t process);
ProcessEnd WaitForProcess(pid_t process);

// One line on the terminal, since a program that dies of a signal cannot say so itself.
void ReportIfKilled(const ProcessEnd& end);

// Runs a line through the command interpreter and waits; an empty line gives the interpreter's own prompt.
void RunCommand(std::string_view line);

}  // namespace lumra
