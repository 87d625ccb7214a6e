// Rewarded ads played through the real scene and the local ad network: each watch-ad button
// can be used exactly while its owner offers the ad and one is ready, an ad watched to the
// end pays its button's reward once, and the latest request decides what an ad pays.
#include "ScenarioFixture.h"

#include "harness/GameBot.h"
#include "harness/GameState.h"
#include "platform/Button.h"
#include "platform/LocalAnalytics.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "services/AdServiceManager.h"
#include "services/JustInterstitialAd.h"
#include "services/RewardedAdScript.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace buzz {

namespace {

const std::string PlantAd = "UI/MainUI/UpgradePanel/Plant/WatchAdButton";
const std::string AdClose = "UI/AdScreen/CloseButton";

} // namespace

class RewardedAdTest : public ScenarioTest {
  protected:
    void Begin(const std::function<void(GameContent&)>& tweak = {}) {
        session.reset(); // one application at a time
        Start(tweak);
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed and the first ads have loaded
        ASSERT_TRUE(AdServiceManager::Instance()->isRewardedAvailable());
    }
    bool Usable(const std::string& path) {
        SceneObject* object = At(path);
        return object && object->ActiveInHierarchy() && object->Get<Button>()->interactable;
    }
    nlohmann::ordered_json Ads() { return GameState::Collect(GetWorld(), 0.0)["ads"]; }
    // Waits out the countdown and closes the ad screen.
    void WatchToTheEnd() {
        ASSERT_EQ(Ads()["showing"], "rewarded");
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(AdClose); }, 10.0));
        ASSERT_EQ(Tap(AdClose), AdClose);
        session->StepFrames(2);
        ASSERT_TRUE(Ads()["showing"].is_null());
    }
};

// On a data folder, so the analytics file is written as a player's would be.
TEST_F(RewardedAdTest, APlantAdWatchedToTheEndAddsOnePlantForFreeAndIsLogged) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("buzz-plant-ad-" + std::to_string(std::random_device{}()));
    SessionSettings settings;
    settings.tutorialDone = true;
    settings.app.dataDir = folder;
    settings.app.seed = 7;
    settings.install = [](Application& app) { return GameScenes::Install(app); };
    session = std::make_unique<GameSession>(std::move(settings));
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("5000");
    const int plants = Prefs().PlantLevel();
    ASSERT_TRUE(Usable(PlantAd));
    EXPECT_EQ(Tap(PlantAd), PlantAd);
    const std::string money = Money(); // the game is paused under the ad
    WatchToTheEnd();
    EXPECT_EQ(Prefs().PlantLevel(), plants + 1);
    EXPECT_EQ(Money(), money);
    session.reset(); // the analytics writer finishes with the application

    std::vector<std::string> names;
    std::ifstream file(folder / LocalAnalytics::FileName);
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        const std::string name = event.value("name", "");
        if (name == "rewarded_shown" || name == "ad_impression") names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"rewarded_shown", "ad_impression"}));
    std::filesystem::remove_all(folder);
}

// Each watch-ad button pays its own reward after its ad.
TEST_F(RewardedAdTest, EachWatchAdButtonPaysItsRewardOnce) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string button;
        std::function<std::string()> measure;
        std::function<std::string(const std::string&)> expected;
    };
    const Case cases[] = {
        {"flower", [] { CurrencyManager::Instance->AddMoney("5000"); },
         "UI/MainUI/UpgradePanel/Flower/WatchAdButton", [] { return std::to_string(Prefs().FlowerLevel()); },
         [](const std::string& was) { return std::to_string(std::stoi(was) + 1); }},
        {"store cash",
         [this] { ASSERT_EQ(Tap("UI/MainUI/TopBar/StoreButton"), "UI/MainUI/TopBar/StoreButton"); },
         "UI/StorePanel/WatchAdButton", [] { return Record().Cash; },
         [](const std::string& was) { return CurrencyData::AddMoney(was, "30"); }},
        {"level-up twice",
         [this] {
             Prefs().SetExpPoint(EXPLevelScript::Instance->StatExpPoint * Prefs().ExpLevel());
             EXPLevelScript::Instance->CalculateExpPointFunction(0);
             ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
         },
         "UI/LevelUpPanel/WatchAdButton", [] { return std::to_string(Prefs().ExpLevel()); },
         [](const std::string& was) { return std::to_string(std::stoi(was) + 1); }},
        {"extra bee", [] { CurrencyManager::Instance->ExtraBeeFunction(); }, "UI/ExtraBeePanel/WatchAdButton",
         [] { return CurrencyManager::Instance->ExtraBeeOfferAmount(); },
         [](const std::string&) { return CurrencyManager::Instance->ExtraBeeOfferAmount(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        c.open();
        ASSERT_TRUE(Usable(c.button));
        const std::string was = c.measure();
        EXPECT_EQ(Tap(c.button), c.button);
        WatchToTheEnd();
        EXPECT_EQ(c.measure(), c.expected(was));
    }
}

// A network may report the reward while its ad is still on screen: the plant comes once the
// player is back in the game, once.
TEST_F(RewardedAdTest, ARewardReportedUnderTheAdScreenIsPaidOnceBackInTheGame) {
    Begin();
    CurrencyManager::Instance->AddMoney("5000");
    const int plants = Prefs().PlantLevel();
    ASSERT_EQ(Tap(PlantAd), PlantAd);
    session->StepFrames(1);
    AdServiceManager::OnRewardedVideoCompleted.Raise();
    session->StepFrames(2);
    EXPECT_EQ(Prefs().PlantLevel(), plants) << "paid under the ad";
    // Closed early, so the network reports no second reward.
    ASSERT_EQ(Tap("UI/AdScreen/SkipButton"), "UI/AdScreen/SkipButton");
    session->StepFrames(2);
    EXPECT_EQ(Prefs().PlantLevel(), plants + 1);
    session->Advance(2.0);
    EXPECT_EQ(Prefs().PlantLevel(), plants + 1);
}

// After its cash the store's watch-ad button rests 5 s, then offers the next ready ad.
TEST_F(RewardedAdTest, TheStoresWatchAdButtonRestsAfterItsCash) {
    Begin();
    const std::string button = "UI/StorePanel/WatchAdButton";
    ASSERT_EQ(Tap("UI/MainUI/TopBar/StoreButton"), "UI/MainUI/TopBar/StoreButton");
    ASSERT_EQ(Tap(button), button);
    WatchToTheEnd();
    EXPECT_TRUE(Shown("UI/StoreMessagePanel"));
    session->Advance(4.5);
    EXPECT_TRUE(AdServiceManager::Instance()->isRewardedAvailable());
    EXPECT_FALSE(Usable(button)) << "offered again within the rest";
    session->Advance(0.6);
    EXPECT_TRUE(Usable(button));
}

TEST_F(RewardedAdTest, TwoRequestsBeforeOneAdPayTheLaterKindOnce) {
    Begin();
    const int plants = Prefs().PlantLevel();
    const std::string cash = Record().Cash;
    // The plant's request finds the ad, the store's comes after it, before the ad is seen.
    RewardedAdScript::Instance->RewardIndex = 1;
    RewardedAdScript::Instance->ShowRewardedVideo(10);
    WatchToTheEnd();
    EXPECT_EQ(Prefs().PlantLevel(), plants);
    EXPECT_EQ(Record().Cash, CurrencyData::AddMoney(cash, "30"));
}

TEST_F(RewardedAdTest, WatchAdButtonsFollowTheOwnerAndTheAdsReadiness) {
    Begin();
    // Too little money for a plant: the owner does not offer it, ready ad or not.
    EXPECT_FALSE(Usable(PlantAd));
    CurrencyManager::Instance->AddMoney("5000");
    EXPECT_TRUE(Usable(PlantAd));
    // While the ad shows and the next one loads, no button offers one.
    EXPECT_EQ(Tap(PlantAd), PlantAd);
    session->StepFrames(1);
    EXPECT_FALSE(Usable(PlantAd));
    WatchToTheEnd();
    EXPECT_FALSE(AdServiceManager::Instance()->isRewardedAvailable());
    EXPECT_FALSE(Usable(PlantAd));
    ASSERT_TRUE(
        session->AdvanceUntil([] { return AdServiceManager::Instance()->isRewardedAvailable(); }, 5.0));
    session->StepFrames(1);
    EXPECT_TRUE(Usable(PlantAd));
}

// The bot takes an ad only when told to, where the ad pays for the step it takes anyway.
TEST_F(RewardedAdTest, TheBotWatchesTheLevelUpsAdOnlyWhenTold) {
    for (const bool watchAds : {false, true}) {
        SCOPED_TRACE(watchAds ? "with ads" : "without ads");
        Begin();
        Prefs().SetExpPoint(EXPLevelScript::Instance->StatExpPoint * Prefs().ExpLevel());
        EXPLevelScript::Instance->CalculateExpPointFunction(0);
        const std::string money = Money(), reward = Record().LevelUpPrice;
        GameBot bot(*session);
        bot.watchAds = watchAds;
        EXPECT_EQ(bot.Act(), watchAds ? "UI/LevelUpPanel/WatchAdButton" : "UI/LevelUpPanel/CollectButton");
        if (watchAds) {
            ASSERT_EQ(Ads()["showing"], "rewarded");
            std::string closed;
            for (int i = 0; i < 20 && closed.empty(); ++i) {
                session->Advance(0.5);
                if (bot.Act() == AdClose) closed = AdClose;
            }
            EXPECT_EQ(closed, AdClose);
        }
        // The game is paused under the ad, so the money changes only by the reward.
        const std::string before = Money();
        session->Advance(1.6);
        std::string expected = before;
        for (int i = 0; i < (watchAds ? 2 : 1); ++i)
            expected = CurrencyData::AddMoney(expected, reward);
        EXPECT_TRUE(CurrencyData::Covers(Money(), expected)) << Money() << " " << expected << " " << money;
        EXPECT_EQ(Prefs().ExpLevel(), 2);
    }
}

TEST_F(RewardedAdTest, MovingToTheNextApiaryShowsAnInterstitialOnlyAsThePacingAllows) {
    Begin([](GameContent& content) {
        content.offers.interstitial.notBeforeSeconds = 20;
        content.offers.interstitial.everySeconds = 30;
    });
    auto shownAt = [&](double seconds) {
        session->AdvanceUntil([&] { return GetWorld().Time() >= seconds; }, seconds);
        // The scene's own, which the move to the next apiary replaced.
        GetWorld().FindComponent<JustInterstitialAd>()->ShowInterstitialAd();
        const bool shown = Ads()["showing"] == "interstitial";
        if (shown) {
            EXPECT_TRUE(session->AdvanceUntil([&] { return Shown(AdClose); }, 10.0));
            EXPECT_EQ(Tap(AdClose), AdClose);
            session->Advance(1.5); // the next one loads
        }
        return shown;
    };
    EXPECT_FALSE(shownAt(15.0)) << "too early in the run";
    // The next-mode panel's button asks for it on the way.
    session->AdvanceUntil([&] { return GetWorld().Time() >= 21.0; }, 21.0);
    CurrencyManager::Instance->NextModeFunction();
    session->StepFrames(1);
    EXPECT_EQ(Tap("UI/NextModePanel/NextButton"), "UI/NextModePanel/NextButton");
    EXPECT_EQ(Ads()["showing"], "interstitial");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(AdClose); }, 10.0));
    EXPECT_EQ(Tap(AdClose), AdClose);
    ASSERT_TRUE(session->AdvanceUntil([] { return ProcessManager::CurrentMode == 1; }, 10.0));
    session->Advance(8.0); // the next apiary's scene has started
    EXPECT_FALSE(shownAt(45.0)) << "too soon after the last";
    EXPECT_TRUE(shownAt(53.0));
}

} // namespace buzz
