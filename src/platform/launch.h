// How a program gets its console: from the program that started it, or by opening the window.
#pragma once

#include <functional>

#include "platform/console.h"

namespace lumra {

// Returns the program's exit status. The first program of a suite also holds the folder's lock and the window,
// and ends when the window does. What keeps it from starting, or escapes it, becomes one line on the terminal.
int RunOnConsole(const std::function<int(Console&)>& program);

}  // namespace lumra
