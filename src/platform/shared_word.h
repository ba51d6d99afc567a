// Values in shared memory, and a word on which one process can sleep until another changes it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <type_traits>

namespace lumra {

using Duration = std::chrono::microseconds;
constexpr Duration kForever = std::chrono::hours(24 * 365);

// Every atomic of the console is one of these: the lock of any other would hold within one process only.
// It must be an integer, since for a structure some compilers take a lock even where they promise not to.
template <class T>
struct Shared : std::atomic<T> {
    static_assert(std::is_integral_v<T> && std::atomic<T>::is_always_lock_free);
    using std::atomic<T>::atomic;
    using std::atomic<T>::operator=;
};

class SharedWord {
public:
    std::uint32_t Get() const { return value_.load(); }

    // Wakes every sleeper.
    void Set(std::uint32_t value);

    // Sleeps while the word holds the value, at most for the time given. May return early.
    void SleepWhile(std::uint32_t value, Duration atMost = kForever) const;

private:
    Shared<std::uint32_t> value_{0};
};

}  // namespace lumra
