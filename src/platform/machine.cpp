#include "platform/machine.h"

#include <fcntl.h>

#include <csignal>
#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumra {
namespace {

// Opening must not wait for a device that is off; writing may then take its time.
bool SendToPort(const std::string& port, std::string_view bytes) {
    Descriptor printer(open(port.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666));
    return printer.IsOpen() && fcntl(printer.number(), F_SETFL, O_APPEND) == 0 && WriteAll(printer.number(), bytes) &&
           printer.Close();
}

}  // namespace

std::string Setting(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr && *value != '\0' ? value : fallback);
}

std::int64_t FreeMemory() {
    return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

void SendToPrinter(std::string_view bytes) {
    const std::string port = Setting("LUMRA_PRINTER");
    const bool sent = port.empty() ? !ErrorOf([&] { AppendToFile("printer.txt", bytes); }) : SendToPort(port, bytes);
    if (!sent) throw Failure(Error::DeviceFault);
}

void DoWithoutTerminal() {
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // A stream's free number would go to the next file opened, and all that is printed would go into that file.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
    }
}

void PrintOnTerminal(std::string_view text) {
    WriteAll(STDOUT_FILENO, text);
}

int ComplainOnTerminal(std::string_view line) {
    WriteAll(STDERR_FILENO, std::string(line) + '\n');
    return EXIT_FAILURE;
}

}  // namespace lumra
