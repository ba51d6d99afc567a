/*
 * A ring of events between one adder and one taker. The counts run on without being reduced, and
 * only the remainder by kSize picks a slot: event 8192 lands in slot 0 again.
 */
#include "platform/event_queue.h"

namespace lumra {

bool EventQueue::Add(const Event& event) {
    const std::uint32_t count = added_.Get();
    if (count - taken_ >= kMostWaiting) return false;
    events_[count % kSize] = event;
    // The count rises only after the slot is filled, since it is what tells the taker of the
    // event.
    added_.Set(count + 1);
    return true;
}

void EventQueue::SleepUntilAwaited(Duration atMost) const {
    const std::uint32_t seen = awaited_.Get();
    if (seen != added_.Get() + 1) awaited_.SleepWhile(seen, atMost);
}

std::optional<Event> EventQueue::Take() {
    if (taken_ == added_.Get()) return std::nullopt;
    const Event event = events_[taken_ % kSize];
    ++taken_;
    return event;
}

bool EventQueue::HoldsKey() const {
    for (std::uint32_t index = taken_; index != added_.Get(); ++index) {
        if (events_[index % kSize].key != kNoKey) return true;
    }
    return false;
}

void EventQueue::PutBack(const Event& event) {
    events_[(taken_ - 1) % kSize] = event;
    --taken_;
}

void EventQueue::Await(Duration atMost) {
    awaited_.Set(taken_ + 1);
    SleepWhileEmpty(atMost);
}

}  // namespace lumra
