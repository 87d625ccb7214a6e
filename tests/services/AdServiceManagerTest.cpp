/*
 * Drives the ad manager inside an in-memory application whose ad and analytics services are
 * scripted, so each test decides when initialising, loading, showing and closing finish or fail.
 * The manager reacts to those callbacks, and the tests then read back the requests it made and the
 * events it logged. Stepping the world matters mainly for the retry delay, which runs on game
 * time. The manager's two notifications are static and outlive a test, so a test that subscribes
 * with lambdas over its own locals must unsubscribe before it returns.
 */
#include "services/AdServiceManager.h"

#include "platform/AnalyticsService.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

class AdServiceManagerTest : public ::testing::Test {
  protected:
    static ApplicationSettings Memory() {
        ApplicationSettings settings;
        settings.memoryStorage = true;
        return settings;
    }
    // Must stay declared before the references below, which are initialised from it in declaration
    // order. The static casts hold only while an application with these settings provides the
    // scripted and recording services.
    Application app{Memory()};
    World& world = app.GetWorld();
    ScriptedAdMediation& ads = static_cast<ScriptedAdMediation&>(app.Ads());
    RecordingAnalytics& analytics = static_cast<RecordingAnalytics&>(app.Analytics());

    // The fields are filled in before FlushCreated, after which the manager is already listening:
    // tests can finish initialising straight away without stepping a frame.
    AdServiceManager& MakeManager() {
        AdServiceManager& manager = world.Create("UI").Add<AdServiceManager>();
        manager.rewardedUnitID = "rewarded";
        manager.interstitialUnitID = "inter";
        manager.storeHost = "store.example";
        manager.applicationId = "com.example.bees";
        manager.moreFun = "https://example.com/games";
        world.FlushCreated();
        return manager;
    }
    // Steps of a sixtieth of a second turn frame counts into game time: 180 frames are three
    // seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(1.0 / 60.0);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : analytics.Events())
            names.push_back(event.name);
        return names;
    }
};

TEST_F(AdServiceManagerTest, NothingShowsBeforeTheServiceIsInitialised) {
    AdServiceManager& manager = MakeManager();
    Frames(1);
    EXPECT_TRUE(ads.InitialiseRequested());
    EXPECT_TRUE(analytics.CollectionEnabled());
    // FinishInitialise has not been called, so the show calls below must be dropped without even
    // asking for a load.
    EXPECT_FALSE(manager.isRewardedAvailable());
    manager.ShowRewarded();
    manager.ShowInterstitial();
    EXPECT_EQ(ads.ShowRequests("rewarded"), 0);
    EXPECT_EQ(ads.LoadRequests("rewarded"), 0);
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(AdServiceManagerTest, AWatchedRewardedAdRaisesTheEventOnceThenLogsAndLoadsTheNext) {
    AdServiceManager& manager = MakeManager();
    int rewards = 0, readinessChanges = 0;
    AdServiceManager::OnRewardedVideoCompleted.Add(this, [&] { ++rewards; });
    AdServiceManager::ReadinessChanged.Add(this, [&] { ++readinessChanges; });
    // Finishing the initialisation is what makes the manager request the first ad of both units.
    ads.FinishInitialise();
    EXPECT_EQ(ads.LoadRequests("rewarded"), 1);
    EXPECT_EQ(ads.LoadRequests("inter"), 1);
    // The second argument is the ad's revenue, which has to come back as "value" in the impression
    // event.
    ASSERT_TRUE(ads.FinishLoad("rewarded", 0.015));
    ASSERT_TRUE(manager.isRewardedAvailable());
    EXPECT_EQ(readinessChanges, 1);
    manager.ShowRewarded();
    EXPECT_EQ(readinessChanges, 2) << "an ad on screen is no longer ready";
    AdServiceManager::ReadinessChanged.Remove(this);
    EXPECT_TRUE(manager.IsShowingAd());
    // The second argument says whether the reward was earned.
    ASSERT_TRUE(ads.Close("rewarded", true));
    EXPECT_FALSE(manager.IsShowingAd());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.LoadRequests("rewarded"), 2); // the next one at once
    // The order matters here, because the impression's parameters are read from index 1 below.
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"rewarded_shown", "ad_impression"}));
    const std::vector<AnalyticsParameter>& p = analytics.Events()[1].parameters;
    ASSERT_EQ(p.size(), 6u);
    const std::vector<std::pair<std::string, AnalyticsValue>> want = {
        {"ad_platform", std::string(AdServiceManager::AdPlatform)},
        {"ad_source", std::string("Scripted")},
        {"ad_unit_name", std::string("rewarded")},
        {"ad_format", std::string("REWARDED")},
        {"value", 0.015},
        {"currency", std::string("USD")}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(p[i].name, want[i].first);
        EXPECT_EQ(p[i].value, want[i].second) << p[i].name;
    }
    AdServiceManager::OnRewardedVideoCompleted.Remove(this);
}

TEST_F(AdServiceManagerTest, EndsOfAnAdWithoutTheRewardPayNothing) {
    AdServiceManager& manager = MakeManager();
    int rewards = 0;
    AdServiceManager::OnRewardedVideoCompleted.Add(this, [&] { ++rewards; });
    ads.FinishInitialise();
    ads.FinishLoad("rewarded");
    manager.ShowRewarded();
    ads.Close("rewarded", false); // skipped
    ads.FinishLoad("rewarded");
    manager.ShowRewarded();
    ads.FailDisplay("rewarded");
    EXPECT_FALSE(manager.IsShowingAd());
    EXPECT_EQ(rewards, 0);
    // One load after initialising, one after the skipped ad and one after the failed display: an
    // ad that ends without paying is still replaced.
    EXPECT_EQ(ads.LoadRequests("rewarded"), 3);
    EXPECT_TRUE(analytics.Events().empty());
    AdServiceManager::OnRewardedVideoCompleted.Remove(this);
}

TEST_F(AdServiceManagerTest, InterstitialLogsItsShowOnlyWhenOneWasReady) {
    AdServiceManager& manager = MakeManager();
    ads.FinishInitialise();
    // Nothing has loaded yet, so this call must leave no event behind.
    manager.ShowInterstitial();
    EXPECT_TRUE(analytics.Events().empty());
    ads.FinishLoad("inter");
    manager.ShowInterstitial();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"interstitial_shown"});
    EXPECT_TRUE(ads.IsShowing("inter"));
}

TEST_F(AdServiceManagerTest, AFailedLoadIsTriedAgainThreeGameSecondsLaterWithOneRetryPending) {
    AdServiceManager& manager = MakeManager();
    ads.FinishInitialise();
    // Repeated rounds show that the pending retry is cleared once it has run, so a later failure
    // can schedule another.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(ads.FailLoad("rewarded"));
        manager.RequestRewarded(); // a second request failing while the retry waits
        ASSERT_TRUE(ads.FailLoad("rewarded"));
        const int before = ads.LoadRequests("rewarded");
        // One frame short of three seconds, so the retry must still be waiting; the single frame
        // after it completes the 180.
        Frames(179);
        EXPECT_EQ(ads.LoadRequests("rewarded"), before) << "round " << round;
        Frames(1);
        EXPECT_EQ(ads.LoadRequests("rewarded"), before + 1) << "round " << round;
        // Ten more seconds would reveal a second retry, had both failures above scheduled one. The
        // load started by the retry stays open and is failed at the top of the next round.
        Frames(600);
        EXPECT_EQ(ads.LoadRequests("rewarded"), before + 1) << "round " << round;
    }
    // Paused game time holds the retry back.
    ASSERT_TRUE(ads.FailLoad("rewarded"));
    world.timeScale = 0.0f;
    Frames(600);
    // FailLoad returns false when no load is under way, which shows that the retry never ran.
    EXPECT_FALSE(ads.FailLoad("rewarded"));
}

TEST_F(AdServiceManagerTest, ALaterCopyRemovesItselfAndSubscribesNothing) {
    AdServiceManager& first = MakeManager();
    ads.FinishInitialise();
    // The returned references are dropped on purpose, since these copies are gone after the next
    // frame.
    MakeManager();
    MakeManager();
    Frames(1);
    EXPECT_EQ(world.FindComponents<AdServiceManager>().size(), 1u);
    EXPECT_EQ(AdServiceManager::Instance(), &first);
    EXPECT_TRUE(first.Object().KeepsAcrossLoads());
    // The count stays at the first manager's own request; a copy that had subscribed or started up
    // would have added to it.
    EXPECT_EQ(ads.LoadRequests("rewarded"), 1);
    int rewards = 0;
    AdServiceManager::OnRewardedVideoCompleted.Add(this, [&] { ++rewards; });
    AdServiceManager::OnRewardedVideoCompleted.Add(this, [&] { ++rewards; }); // once per subscriber
    ads.FinishLoad("rewarded");
    first.ShowRewarded();
    ads.Close("rewarded", true);
    // Two subscriptions under one key and two discarded managers still give a single reward.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(analytics.Count("rewarded_shown"), 1);
    AdServiceManager::OnRewardedVideoCompleted.Remove(this);
}

TEST_F(AdServiceManagerTest, OpensTheStorePageAndOnlyWebAddressesForMoreGames) {
    AdServiceManager& manager = MakeManager();
    auto& urls = static_cast<RecordingUrlOpener&>(app.Urls());
    manager.RateUs();
    manager.MoreFun();
    manager.moreFun = "file:///etc/passwd";
    // Capturing starts just before the refused call, so the warning can only come from that one.
    LogCapture log;
    manager.MoreFun();
    EXPECT_EQ(urls.Opened(),
              (std::vector<std::string>{"https://store.example/store/apps/details?id=com.example.bees",
                                        "https://example.com/games"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused"));
}

TEST_F(AdServiceManagerTest, MissingAnalyticsDependenciesLogOneErrorAndLeaveCollectionOff) {
    // Has to be set before the manager is made, because the manager checks the status as it
    // starts.
    analytics.SetDependencyStatus(AnalyticsDependencyStatus::UpdateRequired);
    LogCapture log;
    MakeManager();
    // A second frame would show an error that is logged again on every update.
    Frames(2);
    EXPECT_FALSE(analytics.CollectionEnabled());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRequired"));
}

} // namespace
} // namespace buzz
