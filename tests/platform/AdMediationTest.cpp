/*
 * Drives the scripted ad service by hand through initialising, loading, showing and closing, with
 * the test deciding when each request finishes or fails. Handlers set on Events() append to one
 * local list, so a single comparison at the end checks which callbacks ran and in what order. The
 * second test counts rewards alone, for an ad closed before one was earned.
 */
#include "platform/AdMediation.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(AdMediationTest, ScriptedServiceFollowsTheLoadShowHideCycle) {
    ScriptedAdMediation ads;
    std::vector<std::string> events;
    ads.Events().initialised = [&] { events.push_back("initialised"); };
    ads.Events().loaded = [&](AdFormat, const AdInfo& info) { events.push_back("loaded " + info.adUnitId); };
    ads.Events().loadFailed = [&](AdFormat, const std::string& unit, const AdError&) {
        events.push_back("failed " + unit);
    };
    ads.Events().displayed = [&](AdFormat, const AdInfo&) { events.push_back("displayed"); };
    ads.Events().rewardReceived = [&](const AdReward&, const AdInfo&) { events.push_back("reward"); };
    ads.Events().revenuePaid = [&](AdFormat, const AdInfo& info) {
        // std::to_string writes six decimals, so 0.02 becomes "0.020000" and its first four
        // characters give "0.02".
        events.push_back("revenue " + info.format + " " + std::to_string(info.revenue).substr(0, 4));
    };
    ads.Events().hidden = [&](AdFormat, const AdInfo&) { events.push_back("hidden"); };

    ads.Initialise("key");
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    EXPECT_FALSE(ads.FinishLoad("rewarded-unit")); // nothing loads before initialisation
    ads.FinishInitialise();
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    EXPECT_FALSE(ads.IsReady("rewarded-unit"));
    EXPECT_TRUE(ads.FailLoad("rewarded-unit"));
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    EXPECT_TRUE(ads.FinishLoad("rewarded-unit", 0.02));
    EXPECT_TRUE(ads.IsReady("rewarded-unit"));
    ads.Show("rewarded-unit");
    EXPECT_FALSE(ads.IsReady("rewarded-unit"));
    ads.Show("rewarded-unit"); // already on screen: not shown twice
    EXPECT_TRUE(ads.Close("rewarded-unit", true));
    // Requests are counted whether or not they lead anywhere: one load before initialisation, one
    // that failed and one that finished make three. Likewise there are two shows here but one
    // "displayed" in the list.
    EXPECT_EQ(ads.LoadRequests("rewarded-unit"), 3);
    EXPECT_EQ(ads.ShowRequests("rewarded-unit"), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised", "failed rewarded-unit", "loaded rewarded-unit",
                                                "displayed", "reward", "revenue REWARDED 0.02", "hidden"}));
}

TEST(AdMediationTest, ClosingEarlyPaysNoReward) {
    ScriptedAdMediation ads;
    int rewards = 0;
    ads.Events().rewardReceived = [&](const AdReward&, const AdInfo&) { ++rewards; };
    ads.FinishInitialise();
    ads.Load(AdFormat::Rewarded, "r");
    ads.FinishLoad("r");
    ads.Show("r");
    EXPECT_TRUE(ads.IsShowing("r"));
    EXPECT_TRUE(ads.Close("r", false));
    EXPECT_EQ(rewards, 0);
    // The first close ended the showing, so a second finds nothing to close, even when it asks for
    // the reward.
    EXPECT_FALSE(ads.Close("r", true));
}

} // namespace
} // namespace buzz
