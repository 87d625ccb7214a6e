// The statistics in the real game: a delivery, a purchase and a level-up are each counted
// once, what was counted is there again after a restart, the game reset wipes it, and the
// panel the settings' More page opens shows what the state says.
#include "ScenarioFixture.h"

#include "apiary/FillJarScript.h"
#include "harness/GameState.h"
#include "platform/TextLabel.h"
#include "presentation/StatisticsPanelScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "progression/Statistics.h"

#include <memory>
#include <string>

namespace buzz {

// Plays the real game through its taps and reads the counts from the "stats" part of the collected
// state. SetUp enters the game and lets the loading panel go, so a test starts where taps reach
// the buttons. Each test then acts and compares snapshots taken with Stats, or reads the
// preference store directly where no frame may come between. After a restart or reset the game has
// to be entered again before Stats is asked.
class StatisticsTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // past the loading panel
    }

    // Collects the state afresh on each call and returns a copy, so a snapshot kept by a test does
    // not move on with the game.
    nlohmann::ordered_json Stats() { return GameState::Collect(GetWorld(), 0.0)["stats"]; }

    // Plays until the next honey drop lands; its earning, or -1 when none lands in time.
    long long NextDelivery() {
        // Shared with the jars' listeners, which stay with the jars after this returns.
        auto earning = std::make_shared<long long>(-1);
        // Any jar may take the next drop, so every one of them gets a listener.
        for (FillJarScript* jar : GetWorld().FindComponents<FillJarScript>())
            jar->delivered.Add([earning] {
                // Only the first drop sets the earning; later ones find it at 0 or more and leave
                // it.
                if (*earning < 0) *earning = FillJarScript::DeliveryEarning();
            });
        session->AdvanceUntil([&] { return *earning >= 0; }, 60.0);
        return *earning;
    }

    // Tap returns the path of what took the tap, so each comparison also catches a button that is
    // covered. A failed ASSERT ends this helper, not the test that called it.
    void OpenStatistics() {
        ASSERT_EQ(Tap("UI/MainUI/SettingsButton"), "UI/MainUI/SettingsButton");
        ASSERT_EQ(Tap("UI/SettingsPanel/MoreButton"), "UI/SettingsPanel/MoreButton");
        ASSERT_EQ(Tap("UI/SettingsPanel/StatisticsRow/StatisticsButton"),
                  "UI/SettingsPanel/StatisticsRow/StatisticsButton");
    }

    std::string ValueText(std::string_view row) {
        return At("UI/StatisticsPanel/List/" + std::string(row) + "/Value")->Get<TextLabel>()->text;
    }
};

TEST_F(StatisticsTest, ADeliveryAPurchaseAndALevelUpCountOnceEachAndSurviveARestart) {
    const nlohmann::ordered_json start = Stats();
    // SetUp played 7.5 s and the time is read in whole seconds, hence 7.
    EXPECT_GE(start["timePlayed"].get<long long>(), 7);
    EXPECT_EQ(start["beesHired"], 0);
    EXPECT_EQ(start["upgradesBought"], 0);
    EXPECT_EQ(start["levelsReached"], 0);

    const long long earning = NextDelivery();
    ASSERT_GT(earning, 0) << "no drop landed";
    nlohmann::ordered_json now = Stats();
    EXPECT_EQ(now["dropsDelivered"], start["dropsDelivered"].get<int>() + 1);
    // Money is kept as decimal text, so the expected sum is made by the game's own text addition.
    EXPECT_EQ(now["moneyEarned"],
              CurrencyData::AddMoney(start["moneyEarned"].get<std::string>(), std::to_string(earning)));
    EXPECT_GE(std::stoll(now["bestPerMinute"].get<std::string>()), earning);

    CurrencyManager::Instance->AddMoney("100000");
    ASSERT_EQ(Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton"), "UI/MainUI/UpgradePanel/Hiring/BuyButton");
    ASSERT_EQ(Tap("UI/MainUI/UpgradePanel/Speed/BuyButton"), "UI/MainUI/UpgradePanel/Speed/BuyButton");
    ASSERT_EQ(Prefs().BeeCount(), 2);
    now = Stats();
    EXPECT_EQ(now["beesHired"], 1);
    // A hire counts as an upgrade too: Hiring and Speed make two upgrades but one bee.
    EXPECT_EQ(now["upgradesBought"], 2);

    // Passing the script's own StatExpPoint brings the level-up in one call, whatever that figure
    // is.
    EXPLevelScript::Instance->CalculateExpPointFunction(EXPLevelScript::Instance->StatExpPoint);
    ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    session->Advance(2.0); // the reward is paid
    const nlohmann::ordered_json before = Stats();
    EXPECT_EQ(before["levelsReached"], 1);
    EXPECT_EQ(before["beesHired"], 1);
    EXPECT_EQ(before["upgradesBought"], 2);

    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    const nlohmann::ordered_json after = Stats();
    // The clock runs on after the restart, so the time may be equal or more, but not less.
    EXPECT_GE(after["timePlayed"].get<long long>(), before["timePlayed"].get<long long>());
    // Drops may land while the game starts again; every count but theirs stands as it was.
    EXPECT_GE(after["dropsDelivered"].get<int>(), before["dropsDelivered"].get<int>());
    for (const char* count :
         {"beesHired", "upgradesBought", "levelsReached", "apiariesCompleted", "adsWatched"})
        EXPECT_EQ(after[count], before[count]) << count;
    // Compared as amounts, because as plain text "9" would sort above "10".
    EXPECT_TRUE(CurrencyData::Covers(after["moneyEarned"].get<std::string>(),
                                     before["moneyEarned"].get<std::string>()));
    EXPECT_GE(std::stoll(after["bestPerMinute"].get<std::string>()),
              std::stoll(before["bestPerMinute"].get<std::string>()));
}

TEST_F(StatisticsTest, TheMoneyEarnedKeepsItsDigitsOverARestartAndTheTimeGoesOn) {
    // Thirty digits are more than a 64-bit integer or a double can hold exactly, so a detour
    // through either would show.
    CurrencyManager::Instance->AddMoney("123456789012345678901234567890");
    session->Advance(1.0);
    const nlohmann::ordered_json before = Stats();
    ASSERT_TRUE(session->Restart());
    // Read before the new scene plays a frame: what the store kept, nothing added yet.
    Statistics kept(session->App().Preferences());
    EXPECT_EQ(kept.MoneyEarned(), before["moneyEarned"]);
    // Equality, not just "at least": everything counted up to the restart must already be in the
    // store.
    EXPECT_EQ(kept.SecondsPlayed(), before["timePlayed"]);
    ASSERT_TRUE(EnterGame());
    session->Advance(3.0);
    // The time goes on from the kept total instead of from zero: with 8 s before, at least 11 s
    // now.
    EXPECT_GE(Stats()["timePlayed"].get<long long>(), before["timePlayed"].get<long long>() + 3);
}

TEST_F(StatisticsTest, TheGameResetWipesEveryStatistic) {
    CurrencyManager::Instance->AddMoney("100000");
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    // Something must have been counted first, or the zeros after the reset would prove nothing.
    ASSERT_EQ(Stats()["beesHired"], 1);
    Tap("UI/MainUI/SettingsButton");
    Tap("UI/SettingsPanel/MoreButton");
    Tap("UI/SettingsPanel/ResetButton");
    // Only this tap needs checking: the confirm button can take it only if the taps before it
    // opened the way.
    ASSERT_EQ(Tap("UI/SettingsPanel/ResetConfirm/ResetButton"), "UI/SettingsPanel/ResetConfirm/ResetButton");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 1.0));
    const PreferenceStore& store = session->App().Preferences();
    // Looked up before the game is entered again, since playing writes new values. The keys must
    // be gone, not merely set to zero.
    EXPECT_FALSE(store.HasKey(Statistics::MoneyEarnedKey));
    for (std::string_view key : Statistics::TallyKeys)
        EXPECT_FALSE(store.HasKey(key)) << key;
    ASSERT_TRUE(EnterGame(3.0));
    const nlohmann::ordered_json wiped = Stats();
    // The new game's clock is already running when the state is read, so one second is allowed.
    EXPECT_LE(wiped["timePlayed"].get<long long>(), 1);
    for (const char* count :
         {"beesHired", "upgradesBought", "levelsReached", "apiariesCompleted", "adsWatched"})
        EXPECT_EQ(wiped[count], 0) << count;
    EXPECT_EQ(wiped["moneyEarned"], "0");
}

TEST_F(StatisticsTest, ThePanelFromTheMorePageShowsTheStateAndClosesBackToIt) {
    CurrencyManager::Instance->AddMoney("1234567");
    // One hire gives the 1 expected in both the BeesHired and UpgradesBought rows.
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    OpenStatistics();
    EXPECT_TRUE(Shown("UI/StatisticsPanel"));
    // No time passes between this snapshot and reading the labels, so both describe the same
    // moment.
    const nlohmann::ordered_json stats = Stats();
    const struct {
        const char* row;
        std::string text;
    } rows[] = {
        {"TimePlayed", StatisticsPanelScript::TimeText(stats["timePlayed"].get<long long>())},
        {"DropsDelivered", std::to_string(stats["dropsDelivered"].get<int>())},
        {"MoneyEarned", CurrencyData::ConvertedCurrency(stats["moneyEarned"].get<std::string>())},
        {"BeesHired", "1"},
        {"UpgradesBought", "1"},
        {"LevelsReached", "0"},
        {"ApiariesCompleted", "0"},
        {"AdsWatched", "0"},
        {"BestPerMinute", CurrencyData::ConvertedCurrency(stats["bestPerMinute"].get<std::string>())},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ValueText(row.row), row.text) << row.row;
    // Checks the short form without the formatter used above: 1,234,567 and a few drops still
    // begin with "1.2".
    EXPECT_EQ(ValueText("MoneyEarned").substr(0, 3), "1.2") << "money in its short form";

    // An open panel follows the clock.
    const std::string shown = ValueText("TimePlayed");
    session->Advance(2.0);
    EXPECT_NE(ValueText("TimePlayed"), shown);
    EXPECT_EQ(ValueText("TimePlayed"),
              StatisticsPanelScript::TimeText(Stats()["timePlayed"].get<long long>()));

    session->Advance(1.6); // the cross shows again
    EXPECT_EQ(Tap("UI/StatisticsPanel/CloseButton"), "UI/StatisticsPanel/CloseButton");
    EXPECT_FALSE(Shown("UI/StatisticsPanel"));
    // Closing returns to the More page, where this row is, not to the game.
    EXPECT_TRUE(Shown("UI/SettingsPanel/StatisticsRow"));
}

} // namespace buzz
