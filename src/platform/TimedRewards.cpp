/*
 * Adds frame time to a wait per reward and tells the listeners when it reaches the interval. Waits
 * match rewards by index alone, so reordering the list leaves them in place.
 */
#include "platform/TimedRewards.h"

#include "platform/World.h"

namespace buzz {

uint64_t TimedRewards::AddClaimListener(ClaimListener listener) {
    listeners_[nextId_] = std::move(listener);
    return nextId_++;
}

void TimedRewards::RemoveClaimListener(uint64_t id) {
    listeners_.erase(id);
}

std::optional<TimedRewards::Reward> TimedRewards::RewardAt(int index) const {
    if (index < 0 || index >= static_cast<int>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(index)];
}

double TimedRewards::SecondsLeft(int index) const {
    const std::optional<Reward> reward = RewardAt(index);
    if (!reward) return 0.0;
    const size_t i = static_cast<size_t>(index);
    // A reward added since the last frame has no wait yet and counts as 0.
    return reward->everySeconds - (i < waited_.size() ? waited_[i] : 0.0);
}

void TimedRewards::OnFrame() {
    waited_.resize(rewards.size(), 0.0);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A reward with no interval never comes round.
        if (rewards[i].everySeconds <= 0.0) continue;
        waited_[i] += GetWorld().FrameTime();
        if (waited_[i] < rewards[i].everySeconds) continue;
        // Keeps the overshoot so timing does not drift: 10.02 waited of 10 leaves 0.02. A longer
        // backlog is claimed one per frame.
        waited_[i] -= rewards[i].everySeconds;
        Claim(static_cast<int>(i));
    }
}

void TimedRewards::Claim(int index) {
    // A copy: a listener may unsubscribe while it is told.
    const std::map<uint64_t, ClaimListener> listeners = listeners_;
    // Checked again so a listener removed earlier in this round is not called.
    for (const auto& [id, listener] : listeners)
        if (listeners_.contains(id)) listener(index);
}

} // namespace buzz
