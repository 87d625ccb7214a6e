/*
 * Keeps handlers in the order they were added, each under its subscriber's address, and raises
 * them from a snapshot that is checked against the live list.
 */
#include "services/Subscribers.h"

#include <algorithm>

namespace buzz {

void Subscribers::Add(const void* subscriber, std::function<void()> handler) {
    const auto same = [&](const auto& entry) { return entry.first == subscriber; };
    // The first handler wins: to replace it, a subscriber has to remove itself and add again.
    if (std::any_of(subscribers_.begin(), subscribers_.end(), same)) return;
    subscribers_.emplace_back(subscriber, std::move(handler));
}

void Subscribers::Remove(const void* subscriber) {
    std::erase_if(subscribers_, [&](const auto& entry) { return entry.first == subscriber; });
}

void Subscribers::Raise() {
    // A copy: a handler may subscribe or unsubscribe while the list is walked.
    const auto subscribers = subscribers_;
    // A subscriber added during this walk is not in the snapshot and waits for the next Raise.
    for (const auto& entry : subscribers) {
        const void* subscriber = entry.first;
        const bool stillThere =
            std::any_of(subscribers_.begin(), subscribers_.end(),
                        [subscriber](const auto& other) { return other.first == subscriber; });
        if (stillThere) entry.second();
    }
}

} // namespace buzz
