// Runs a command that knows nothing of the console, on a terminal that is wired to it.
#pragma once

#include <string>
#include <vector>

#include "interpreter/teletype.h"

namespace lumra {

enum class Outcome { Finished, Interrupted };

// Keys reach the command, and those that it never reads stay for the next program.
// Throws a Failure when the command cannot be started.
Outcome RunOnPseudoTerminal(Console& console, Teletype& output, const std::vector<std::string>& arguments);

}  // namespace lumra
