// Keys and clicks on their way from the window to whichever program reads next, in the order they were made.
#pragma once

#include <array>
#include <optional>

#include "platform/event.h"
#include "platform/shared_word.h"

namespace lumra {

// Lives in shared memory; one process adds, and one at a time takes.
class EventQueue {
public:
    // False when the queue is full; the event is then still the caller's.
    bool Add(const Event& event);

    // True while a program waits for the user and has taken everything.
    bool IsAwaited() const { return awaited_.Get() == added_.Get() + 1; }
    void SleepUntilAwaited(Duration atMost) const;

    std::optional<Event> Take();
    bool HoldsKey() const;

    // Undoes a Take, for a key that nobody used.
    void PutBack(const Event& event);

    // Both sleep while the queue is empty; Await also lets it be known that the program has nothing else to do.
    void SleepWhileEmpty(Duration atMost) const { added_.SleepWhile(taken_, atMost); }
    void Await(Duration atMost);

private:
    static constexpr std::uint32_t kSize = 8192;
    static constexpr std::uint32_t kMostWaiting = kSize / 2;  // the other half is room for PutBack

    std::array<Event, kSize> events_;
    SharedWord added_;
    Shared<std::uint32_t> taken_{0};
    SharedWord awaited_;  // the number, from 1, of the event that a program last waited for
};

}  // namespace lumra
