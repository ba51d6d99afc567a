/*
 * Writes a whole block, however many calls it takes, and goes on after a partial or interrupted
 * write.
 */
#include "platform/descriptor.h"

#include <cerrno>

namespace lumra {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace lumra
