// Starting other programs. A started program dies with its starter, so none is ever left behind.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace lumra {

// The path of one of the suite's executables, which all stand in one folder.
std::string SuiteProgramPath(std::string_view name);

// Starts arguments[0], on the given pseudo-terminal if there is one.
// Throws Error::IllegalFunctionCall or Error::OutOfMemory when it cannot be started.
pid_t StartProcess(const std::vector<std::string>& arguments, int terminal = -1);

// Returns the exit status; 128 plus the signal's number for a killed process.
int WaitForProcess(pid_t process);

// Runs a line through the command interpreter and waits; an empty line gives the interpreter's own prompt.
void RunCommand(std::string_view line);

}  // namespace lumra
