// The ad network, the ad screen and the ad manager through the real game scene: the
// screen pauses the game while its countdown runs on unscaled time, a skip pays nothing,
// and the manager stays one across scene loads.
#include "ScenarioFixture.h"
#include "harness/GameState.h"
#include "platform/LocalAdNetwork.h"
#include "services/AdScreenScript.h"
#include "services/AdServiceManager.h"

namespace buzz {
namespace {

class AdScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        // A fatal failure here makes the test's body be skipped, so each test starts with a
        // rewarded ad ready to show.
        ASSERT_TRUE(session->AdvanceUntil([] { return Ads().isRewardedAvailable(); }, 5.0));
        AdServiceManager::OnRewardedVideoCompleted.Add(this, [this] { ++rewards; });
    }
    // The event belongs to the class and not to this fixture, while the handler captures the
    // fixture. Left in place, it would be called after the fixture is gone.
    void TearDown() override { AdServiceManager::OnRewardedVideoCompleted.Remove(this); }
    // The instance is looked up afresh at each call and must exist by then. Being static, the
    // function can be used in lambdas that capture nothing.
    static AdServiceManager& Ads() { return *AdServiceManager::Instance(); }
    nlohmann::ordered_json AdState() { return GameState::Collect(GetWorld(), 0.0)["ads"]; }

    int rewards = 0;
};

TEST_F(AdScenarioTest, ARewardedAdPausesTheGameUntilItsCloseAndPaysOnceWatchedToTheEnd) {
    Ads().ShowRewarded();
    session->StepFrames(1);
    EXPECT_EQ(AdState()["showing"], "rewarded");
    EXPECT_EQ(GetWorld().timeScale, 0.0f);
    // Time, bees and money are noted once the ad is up, to be compared when its countdown has
    // ended.
    const double sceneTime = GetWorld().Time();
    const long bees = static_cast<long>(GetWorld().FindAllWithTag("Bee").size());
    const std::string money = Money();
    // The countdown: 5 s of unscaled time, frame by frame; only the skip until then.
    session->StepFrames(298);
    // The countdown has run for 1 + 298 = 299 of its 300 frames, 60 to the second. The one left is
    // 1/60 s, or 0.0167, which is reported as 0.02.
    EXPECT_EQ(AdState()["secondsLeft"], 0.02);
    EXPECT_TRUE(Shown("UI/AdScreen/SkipButton"));
    EXPECT_FALSE(Shown("UI/AdScreen/CloseButton"));
    session->StepFrames(1);
    EXPECT_TRUE(Shown("UI/AdScreen/CloseButton"));
    EXPECT_FALSE(Shown("UI/AdScreen/SkipButton"));
    EXPECT_EQ(AdState()["secondsLeft"], 0.0);
    EXPECT_EQ(GetWorld().Time(), sceneTime) << "no game time passes under the ad";
    EXPECT_EQ(Money(), money) << "no deliveries under the ad";
    EXPECT_EQ(static_cast<long>(GetWorld().FindAllWithTag("Bee").size()), bees);
    // Tap returns the path of what took the tap, which here is the ad screen and not the money
    // display beneath it.
    EXPECT_EQ(Tap("UI/MainUI/TopBar/Money"), "UI/AdScreen") << "the screen takes every tap";
    // The countdown is over but nothing has been paid yet, as the reward comes with the tap on the
    // close button.
    EXPECT_EQ(rewards, 0);

    EXPECT_EQ(Tap("UI/AdScreen/CloseButton"), "UI/AdScreen/CloseButton");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(GetWorld().timeScale, 1.0f);
    EXPECT_EQ(AdState()["showing"], nullptr);
    EXPECT_FALSE(Shown("UI/AdScreen"));
    session->Advance(1.0);
    EXPECT_GT(GetWorld().Time(), sceneTime);
    EXPECT_TRUE(AdState()["rewardedReady"]) << "the next ad loads at once, in a second";
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdScenarioTest, ARewardedAdSkippedEarlyPaysNothing) {
    Ads().ShowRewarded();
    session->Advance(2.0);
    EXPECT_EQ(Tap("UI/AdScreen/SkipButton"), "UI/AdScreen/SkipButton");
    EXPECT_EQ(AdState()["showing"], nullptr);
    EXPECT_EQ(GetWorld().timeScale, 1.0f);
    // The long wait would bring out a reward that was merely delayed by the skip.
    session->Advance(10.0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdScenarioTest, AnInterstitialCanOnlyBeClosedAfterItsCountdown) {
    ASSERT_TRUE(Ads().isInterstitialAvailable());
    Ads().ShowInterstitial();
    session->StepFrames(1);
    EXPECT_EQ(AdState()["showing"], "interstitial");
    EXPECT_FALSE(Shown("UI/AdScreen/SkipButton"));
    // The function is called directly, with no button involved, so the refusal must come from the
    // script itself and not just from a hidden button.
    Ads().Object().Get<AdScreenScript>()->CloseFunction(); // no way out before the end
    EXPECT_EQ(AdState()["showing"], "interstitial");
    session->Advance(3.0);
    EXPECT_EQ(Tap("UI/AdScreen/CloseButton"), "UI/AdScreen/CloseButton");
    EXPECT_EQ(AdState()["showing"], nullptr);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdScenarioTest, SceneLoadsKeepOneManagerAndOneAdPaysOnce) {
    // The pointer is kept only to show that the same manager, and not a new one in its place, is
    // there after the loads.
    AdServiceManager* manager = &Ads();
    for (int load = 0; load < 3; ++load) {
        GetWorld().LoadScene(GamePlayScene::Name);
        session->StepFrames(2);
    }
    EXPECT_EQ(GetWorld().FindComponents<AdServiceManager>(true).size(), 1u);
    EXPECT_EQ(AdServiceManager::Instance(), manager);
    EXPECT_EQ(GetWorld().FindComponents<AdScreenScript>(true).size(), 1u);
    // An ad must be ready again before it can be shown, so the test waits as the setup did.
    ASSERT_TRUE(session->AdvanceUntil([] { return Ads().isRewardedAvailable(); }, 5.0));
    Ads().ShowRewarded();
    session->Advance(5.0);
    Tap("UI/AdScreen/CloseButton");
    // The handler was added once, in the setup. It must have outlasted the scene loads to be
    // called at all, and a second manager paying as well would bring the count to two.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Shown("UI/MainUI/TopBar/Money")) << "the game's own interface still reads as UI/...";
}

// No ad ever loads for a game hour: the manager asks again 3 s after every failure, nothing
// is paid, and neither the scheduled calls nor the objects pile up.
TEST(AdNoFillScenarioTest, AnHourWithoutAdsRetriesEveryThreeSecondsAndStaysFlat) {
    SessionSettings settings;
    settings.tutorialDone = true;
    settings.app.memoryStorage = true;
    // Ten frames a second make the hour 36,000 steps long, at the price of times that are only
    // good to 0.1 s.
    settings.fps = 10.0;
    settings.install = [](Application& app) {
        // The rate is set before the scenes are installed, so even the first load the manager asks
        // for finds no ad.
        LocalAds()->Settings().fillRate = 0.0;
        return GameScenes::Install(app);
    };
    GameSession session(std::move(settings));
    ASSERT_TRUE(session.AdvanceUntil([] { return AdServiceManager::Instance() != nullptr; }, 10.0));
    // This wait lets the game settle, so that objects and calls made at the start do not widen the
    // ranges measured below.
    session.Advance(20.0);
    AdEvents& events = session.App().Ads().Events();
    std::vector<double> failures;
    // The handler already in place is kept and called from the new one. Without that the failures
    // would no longer reach it, and the retries being measured depend on them.
    const auto inner = events.loadFailed;
    events.loadFailed = [&](AdFormat format, const std::string& unit, const AdError& error) {
        // Only rewarded failures are timed, as those of other formats in between would spoil the
        // gaps.
        if (format == AdFormat::Rewarded) failures.push_back(session.GetWorld().Time());
        inner(format, unit, error);
    };
    int rewards = 0;
    AdServiceManager::OnRewardedVideoCompleted.Add(&rewards, [&] { ++rewards; });
    World& world = session.GetWorld();
    // The lowest values start at the maximum and the highest at zero, so the first sample sets
    // them all.
    size_t callsMin = SIZE_MAX, callsMax = 0, objectsMin = SIZE_MAX, objectsMax = 0;
    for (int minute = 0; minute < 60; ++minute) {
        session.Advance(60.0);
        // Asking for an ad when none is loaded must neither pay nor leave anything behind, so it
        // is done just before each sample.
        AdServiceManager::Instance()->ShowRewarded();
        // Calls on game time and on unscaled time are added up, so growth in either one shows.
        const size_t calls = world.GetScheduler().ActiveCount() + world.GetUnscaledScheduler().ActiveCount();
        callsMin = std::min(callsMin, calls);
        callsMax = std::max(callsMax, calls);
        objectsMin = std::min(objectsMin, world.ObjectCount());
        objectsMax = std::max(objectsMax, world.ObjectCount());
    }
    AdServiceManager::OnRewardedVideoCompleted.Remove(&rewards);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdServiceManager::Instance()->isRewardedAvailable());
    // A load takes 1 s and the retry waits 3 s: one failure every 4 s.
    ASSERT_GE(failures.size(), 890u);
    // An hour of 3600 s with a failure every 4 s gives about 900, and the bound of 890 leaves room
    // for the ends. The tolerance of 0.11 is just over one frame of 0.1 s.
    for (size_t i = 1; i < failures.size(); ++i)
        ASSERT_NEAR(failures[i] - failures[i - 1], 4.0, 0.11) << "failure " << i;
    // The limits are on the spread between samples and not on the totals. A single call left
    // behind at every retry would add some 900 over the hour and go far beyond 8.
    EXPECT_LE(callsMax - callsMin, 8u) << "scheduled calls between " << callsMin << " and " << callsMax;
    EXPECT_LE(objectsMax - objectsMin, 60u) << "objects between " << objectsMin << " and " << objectsMax;
}

} // namespace
} // namespace buzz
