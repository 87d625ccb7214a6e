/*
 * Subscribes to the TimedRewards component on its own object on activation, logs each claim that
 * resolves to a reward, and unsubscribes on deactivation; subscription_ links the two, with 0
 * meaning not subscribed.
 */
#include "boosters/IntegrationTimedRewards.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TimedRewards.h"

#include <string>

namespace buzz {

void IntegrationTimedRewards::OnActivate() {
    TimedRewards* rewards = Object().Get<TimedRewards>();
    if (!rewards || subscription_ != 0) return;
    subscription_ = rewards->AddClaimListener([this](int index) { OnClaimPrizeTimedRewards(index); });
}

void IntegrationTimedRewards::OnDeactivate() {
    TimedRewards* rewards = Object().Get<TimedRewards>();
    if (rewards && subscription_ != 0) rewards->RemoveClaimListener(subscription_);
    // Cleared even when the component is gone, so the next activation can subscribe again.
    subscription_ = 0;
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    const TimedRewards* rewards = Object().Get<TimedRewards>();
    const auto reward = rewards ? rewards->RewardAt(index) : std::nullopt;
    if (!reward) return;
    Log::Info(reward->unit);
    Log::Info(std::to_string(reward->amount));
}

} // namespace buzz
