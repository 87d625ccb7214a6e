/*
 * Puts the timed rewards and their listener on one new object in the world, copying the offered
 * rewards over in order.
 */
#include "scenes/TimedRewardsBuilder.h"

#include "boosters/IntegrationTimedRewards.h"
#include "platform/TimedRewards.h"
#include "platform/World.h"

namespace buzz {

void BuildTimedRewards(World& world, const OfferContent::TimedRewards& offer) {
    SceneObject& object = world.Create("TimedRewards");
    TimedRewards& rewards = object.Add<TimedRewards>();
    // Intervals are stored in seconds: 5 minutes becomes 300.
    for (const OfferContent::TimedReward& reward : offer.rewards)
        rewards.rewards.push_back({reward.unit, reward.amount, reward.everyMinutes * 60.0});
    object.Add<IntegrationTimedRewards>();
}

} // namespace buzz
