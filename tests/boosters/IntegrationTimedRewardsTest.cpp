// Timed rewards come round on their own timers, and while the listener is active each
// claim writes the reward's unit and amount to the log, two lines, and pays nothing.
#include "../platform/WorldFixture.h"

#include "boosters/IntegrationTimedRewards.h"
#include "platform/Log.h"
#include "platform/TimedRewards.h"

#include <gtest/gtest.h>

namespace buzz::testing {

namespace {

std::vector<std::string> Lines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.Entries())
        lines.push_back(entry.text);
    return lines;
}

} // namespace

TEST(IntegrationTimedRewardsTest, EachClaimWritesItsUnitAndAmountWhileTheListenerIsActive) {
    SteppedWorld stepped;
    SceneObject& object = stepped.world.Create("TimedRewards");
    TimedRewards& rewards = object.Add<TimedRewards>();
    rewards.rewards = {{"Cash", 5, 10.0}, {"Coins", 500, 25.0}};
    object.Add<IntegrationTimedRewards>();
    LogCapture log;
    stepped.Seconds(9.9);
    EXPECT_TRUE(log.Entries().empty());
    stepped.Seconds(0.2);
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"Cash", "5"}));
    stepped.Seconds(15.0); // 25.1 s: the cash twice more, the coins once
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"Cash", "5", "Cash", "5", "Coins", "500"}));
    EXPECT_NEAR(rewards.SecondsLeft(0), 4.9, 0.05);

    // Inactive, it hears nothing; active again, it listens once, not twice.
    log.Clear();
    object.SetActive(false);
    stepped.Seconds(10.0);
    EXPECT_TRUE(log.Entries().empty());
    object.SetActive(true);
    stepped.Seconds(10.0);
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"Cash", "5"}));
}

} // namespace buzz::testing
