// A word of shared memory on which one process can sleep until another changes it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace lumra {

using Duration = std::chrono::microseconds;
constexpr Duration kForever = std::chrono::hours(24 * 365);

class SharedWord {
public:
    std::uint32_t Get() const { return value_.load(); }

    // Wakes every sleeper.
    void Set(std::uint32_t value);

    // Sleeps while the word holds the value, at most for the time given. May return early.
    void SleepWhile(std::uint32_t value, Duration atMost = kForever) const;

private:
    std::atomic<std::uint32_t> value_{0};
};

}  // namespace lumra
