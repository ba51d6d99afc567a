// Preloaded into the suite's programs to break one step of replacing a file.
// LUMRA_FAULT is "program file step fail|kill"; the steps are the open, each piece written, the sync,
// the close and the rename. A fault that strikes says so on the terminal.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kPieceSize = 4096;

struct Fault {
    char program[32] = "";
    char file[32] = "";
    int stepsLeft = -1;
    char how[8] = "";
    long descriptor = -1;
};

Fault fault;

[[gnu::constructor]] void ReadFault() {
    const char* setting = std::getenv("LUMRA_FAULT");
    if (setting != nullptr)
        std::sscanf(setting, "%31s %31s %d %7s", fault.program, fault.file, &fault.stepsLeft, fault.how);
}

// The file itself or any scratch name made from it.
bool IsWatched(const char* path) {
    return std::strcmp(program_invocation_short_name, fault.program) == 0 &&
           std::strncmp(path, fault.file, std::strlen(fault.file)) == 0;
}

bool Strikes() {
    if (fault.stepsLeft-- != 0) return false;
    constexpr char kNotice[] = "fault struck\n";
    syscall(SYS_write, STDERR_FILENO, kNotice, sizeof kNotice - 1);
    if (std::strcmp(fault.how, "kill") == 0) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = (flags & O_CREAT) != 0 ? va_arg(arguments, int) : 0;
    va_end(arguments);
    const bool watched = (flags & O_ACCMODE) != O_RDONLY && IsWatched(path);
    if (watched && Strikes()) return -1;
    const long descriptor = syscall(SYS_openat, AT_FDCWD, path, flags, mode);
    if (watched) fault.descriptor = descriptor;
    return static_cast<int>(descriptor);
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (descriptor != fault.descriptor) return syscall(SYS_write, descriptor, bytes, count);
    return Strikes() ? -1 : syscall(SYS_write, descriptor, bytes, std::min(count, kPieceSize));
}

extern "C" int fsync(int descriptor) {
    return descriptor == fault.descriptor && Strikes() ? -1 : 0;
}

extern "C" int close(int descriptor) {
    const auto result = static_cast<int>(syscall(SYS_close, descriptor));
    if (descriptor != fault.descriptor) return result;
    fault.descriptor = -1;
    return Strikes() ? -1 : result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return IsWatched(to) && Strikes() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
