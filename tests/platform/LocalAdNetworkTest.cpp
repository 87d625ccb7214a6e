/*
 * Checks an ad network that runs inside the game, with delays counted by the world's frames. The
 * order of use is Initialise, Load, Show and Close, with frames stepped between them for the
 * delays to pass. Callbacks write what happened into one list of texts, some with the frame
 * number, so a test can compare order and timing at once. Random draws decide failures, with rates
 * taken from the settings.
 */
#include "platform/LocalAdNetwork.h"

#include "platform/Random.h"
#include "platform/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

class LocalAdNetworkTest : public ::testing::Test {
  protected:
    World world;
    Random random{42};
    HouseAdSettings settings;
    std::vector<std::string> events;

    // The callbacks write into the fixture's list, which outlives a network made inside a test.
    // Call this before Initialise, or early events go unrecorded.
    void Listen(LocalAdNetwork& network) {
        AdEvents& e = network.Events();
        e.initialised = [&] { events.push_back("initialised@" + Frame()); };
        e.loaded = [&](AdFormat, const AdInfo& info) {
            events.push_back("loaded " + info.adUnitId + "@" + Frame());
        };
        e.loadFailed = [&](AdFormat, const std::string& unit, const AdError&) {
            events.push_back("failed " + unit + "@" + Frame());
        };
        e.displayFailed = [&](AdFormat, const AdError&, const AdInfo&) {
            events.push_back("display failed");
        };
        e.rewardReceived = [&](const AdReward&, const AdInfo&) { events.push_back("reward"); };
        e.revenuePaid = [&](AdFormat, const AdInfo& info) {
            // Adds " zero" when the ad paid nothing, so the expected texts also check that revenue
            // was above zero.
            events.push_back("revenue " + info.format + (info.revenue > 0.0 ? "" : " zero"));
        };
        e.hidden = [&](AdFormat, const AdInfo&) { events.push_back("hidden"); };
    }
    std::string Frame() const { return std::to_string(world.FrameCount()); }
    // Sixty frames make one second: 30 frames cover the start-up delay and 60 cover a load.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(1.0 / 60.0);
    }
};

TEST_F(LocalAdNetworkTest, InitialisesLoadsAndShowsOnUnscaledTime) {
    LocalAdNetwork network(world, random, settings);
    Listen(network);
    world.timeScale = 0.0f; // a paused game does not hold the network back
    // Comes before Initialise and has no effect: the expected events show no load for it.
    network.Load(AdFormat::Rewarded, "r");
    network.Initialise("key");
    Frames(30);
    network.Load(AdFormat::Rewarded, "r");
    network.Load(AdFormat::Rewarded, "r"); // already loading: one load
    Frames(60);
    ASSERT_TRUE(network.IsReady("r"));
    network.Show("r");
    ASSERT_NE(network.OnScreen(), nullptr);
    EXPECT_DOUBLE_EQ(network.SecondsLeft(), 5.0);
    // The ad lasts 5 seconds, which is 300 frames, so this stops one frame short and the Close
    // below counts as a skip.
    Frames(299);
    network.Close(); // a skip: no reward, no revenue
    EXPECT_EQ(network.OnScreen(), nullptr);
    EXPECT_FALSE(network.IsReady("r"));
    // Showing used up the ad, so a new one must be loaded. The second load starts at frame 90 +
    // 299 = 389 and ends at 449.
    network.Load(AdFormat::Rewarded, "r");
    Frames(60);
    network.Show("r");
    Frames(300);
    EXPECT_EQ(network.SecondsLeft(), 0.0);
    network.Close();
    EXPECT_EQ(events, (std::vector<std::string>{"initialised@30", "loaded r@90", "hidden", "loaded r@449",
                                                "reward", "revenue REWARDED", "hidden"}));
}

TEST_F(LocalAdNetworkTest, AnInterstitialStaysUntilItsCountdownEnds) {
    LocalAdNetwork network(world, random, settings);
    Listen(network);
    network.Initialise("key");
    Frames(30);
    network.Load(AdFormat::Interstitial, "i");
    Frames(60);
    network.Show("i");
    EXPECT_FALSE(network.CanClose());
    // The countdown is 180 frames, or 3 seconds. After 179 of them Close is ignored, and one more
    // frame lets it through.
    Frames(179);
    network.Close();
    EXPECT_NE(network.OnScreen(), nullptr);
    Frames(1);
    EXPECT_TRUE(network.CanClose());
    network.Close();
    EXPECT_EQ(network.OnScreen(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised@30", "loaded i@90", "revenue INTER", "hidden"}));
}

TEST_F(LocalAdNetworkTest, OneAdAtATime) {
    LocalAdNetwork network(world, random, settings);
    network.Initialise("key");
    Frames(30);
    network.Load(AdFormat::Rewarded, "r");
    network.Load(AdFormat::Interstitial, "i");
    Frames(60);
    network.Show("r");
    // The second Show is ignored while the first ad is up, and it does not use up its own ad.
    network.Show("i");
    ASSERT_NE(network.OnScreen(), nullptr);
    EXPECT_EQ(network.OnScreen()->adUnitId, "r");
    EXPECT_TRUE(network.IsReady("i")) << "kept for later";
}

TEST_F(LocalAdNetworkTest, DisplayFailuresShowNothing) {
    settings.displayFailureRate = 1.0;
    LocalAdNetwork network(world, random, settings);
    Listen(network);
    network.Initialise("key");
    Frames(30);
    network.Load(AdFormat::Rewarded, "r");
    Frames(60);
    network.Show("r");
    EXPECT_EQ(network.OnScreen(), nullptr);
    // A failed display still uses up the loaded ad, so the game has to load again.
    EXPECT_FALSE(network.IsReady("r"));
    EXPECT_EQ(events.back(), "display failed");
}

// The fill rate decides how many loads bring an ad, from the network's own stream: the
// same seed gives the same outcomes, and the rates in between mix both.
TEST_F(LocalAdNetworkTest, FillRateSharesLoadsAndRepeatsWithTheSeed) {
    // Returns one character for each of 200 loads, 'x' for filled and '.' for not. Seeding on
    // entry makes every call start from the same draws, although the world's frame count runs on
    // from call to call.
    const auto outcomes = [&](double fill, uint64_t seed) {
        random.Seed(seed);
        settings.fillRate = fill;
        LocalAdNetwork network(world, random, settings);
        std::string filled;
        network.Events().loaded = [&](AdFormat, const AdInfo&) { filled += 'x'; };
        network.Events().loadFailed = [&](AdFormat, const std::string&, const AdError&) { filled += '.'; };
        network.Initialise("key");
        Frames(30);
        for (int i = 0; i < 200; ++i) {
            network.Load(AdFormat::Rewarded, "r");
            Frames(60);
            if (network.IsReady("r")) {
                // Clears the loaded ad so that the next turn starts with none. It is closed at
                // once, which a rewarded ad allows.
                network.Show("r");
                network.Close();
            }
        }
        return filled;
    };
    const std::string half = outcomes(0.5, 7);
    EXPECT_EQ(half, outcomes(0.5, 7));
    const auto count = static_cast<int>(std::count(half.begin(), half.end(), 'x'));
    // About 100 of 200 are expected, with a standard deviation near 7, so the bounds lie over four
    // deviations away. The fixed seed keeps the result the same on every run.
    EXPECT_GT(count, 70);
    EXPECT_LT(count, 130);
    EXPECT_EQ(outcomes(1.0, 7), std::string(200, 'x'));
    EXPECT_EQ(outcomes(0.0, 7), std::string(200, '.'));
}

TEST_F(LocalAdNetworkTest, ANetworkGoneBeforeItsDelayIsNotCalledBack) {
    bool called = false;
    {
        // The inner scope destroys the network while its start-up delay is still pending. The
        // world steps on afterwards and must not call into the dead object.
        LocalAdNetwork network(world, random, settings);
        network.Events().initialised = [&] { called = true; };
        network.Initialise("key");
    }
    Frames(60);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace buzz
