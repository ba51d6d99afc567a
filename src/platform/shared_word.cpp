/*
 * Lets processes sleep on a word in shared memory and wake each other through the Linux futex
 * call.
 */
#include "platform/shared_word.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace lumra {

void SharedWord::Set(std::uint32_t value) {
    if (value_.exchange(value) != value) syscall(SYS_futex, &value_, FUTEX_WAKE, INT_MAX);
}

void SharedWord::SleepWhile(std::uint32_t value, Duration atMost) const {
    const timespec timeout{.tv_sec = atMost.count() / 1'000'000, .tv_nsec = atMost.count() % 1'000'000 * 1000};
    // The kernel compares the word again before sleeping, so a Set just before this call is not
    // missed.
    syscall(SYS_futex, &value_, FUTEX_WAIT, value, &timeout);
}

}  // namespace lumra
