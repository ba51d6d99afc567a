// The rest of the machine: environment settings, free memory, the printer port and the terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumra {

// The value of an environment setting; the fallback when it is unset or empty.
std::string Setting(const char* name, std::string_view fallback = {});

std::int64_t FreeMemory();

// Throws Error::DeviceFault when the printer cannot be opened or written.
void SendToPrinter(std::string_view bytes);

// From now on a terminal that is closed, or was never there, ends nothing. To be called before any file is opened.
void DoWithoutTerminal();

void PrintOnTerminal(std::string_view text);

// Prints one line on the terminal's error stream and gives the failing exit status.
int ComplainOnTerminal(std::string_view line);

}  // namespace lumra
