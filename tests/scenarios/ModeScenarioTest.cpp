// Modes played through: a small fixture mode whose goal is met, celebrated and left
// through "CLoadingScene"; a later mode's starting prices; the game reset and its
// confirmation; and the same seed and script giving the same money to the digit.
#include "ScenarioFixture.h"

#include "harness/GameBot.h"
#include "platform/PreferenceStore.h"
#include "progression/CurrencyManager.h"

namespace buzz {

namespace {

// One bee fills the mode: two hives, level 1.
void TinyFirstMode(GameContent& content) {
    // Only mode 0 is shrunk; the mode entered afterwards keeps its own content.
    content.modes[0].hiveCount = 2;
    content.modes[0].levelGoal = 1;
}

} // namespace

TEST_F(ScenarioTest, AFilledModeIsCelebratedAndLeftForTheNext) {
    Start(TinyFirstMode);
    ASSERT_TRUE(EnterGame());
    // The bee builds both hives on its first and third trips; the trigger then hides the
    // main interface and the next-mode panel follows the celebration.
    ASSERT_TRUE(session->AdvanceUntil([&] { return !Shown("UI/MainUI"); }, 180.0));
    EXPECT_TRUE(ProcessManager::Instance->AllHivesActiveCheck);
    // The order is part of the check: the main interface goes first, and the panel comes later,
    // within the 7 seconds allowed below.
    EXPECT_FALSE(Shown("UI/NextModePanel"));
    ASSERT_TRUE(session->AdvanceUntil([&] { return Shown("UI/NextModePanel"); }, 7.0));
    // Tap gives back the path of what took it, so the comparison fails if something else lies over
    // the button.
    EXPECT_EQ(Tap("UI/NextModePanel/NextButton"), "UI/NextModePanel/NextButton");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(EnterGame(3.0));
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    EXPECT_EQ(session->App().Preferences().GetInt("UnlockMode1"), 1);
    EXPECT_EQ(Prefs().ModeSave(), 1);

    // The next application start opens mode 1 again.
    ASSERT_TRUE(session->Restart());
    // The restart puts the current mode back to 0, so the 1 seen after entering must come from
    // what was saved, not from a value left in memory.
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
}

TEST_F(ScenarioTest, ALaterModeStartsWithThePricesOfTheModeBelow) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000");
    CurrencyManager::Instance->AddEarning();
    CurrencyManager::Instance->AddSpeed();
    // Taken after both upgrades, so these are the prices as play left them, not the starting ones.
    // Index 0 is the mode being left; the same five are read at index 1 after the move.
    const std::vector<std::string> below = {Record().SpeedUpgrade[0], Record().EarningUpgrade[0],
                                            Record().HiringUpgrade[0], Record().PlantPrice[0],
                                            Record().FlowerPrice[0]};
    const int perHead = Prefs().PerHeadEarn();
    // Pins the amount to a known figure, so the later comparison is not between two unknowns.
    ASSERT_EQ(perHead, 550);
    // Called directly, which skips filling the mode and its celebration.
    ProcessManager::Instance->NextButtonFunction();
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(EnterGame(3.0));
    ASSERT_EQ(ProcessManager::CurrentMode, 1);
    session->Advance(2.1);
    const CurrencyData& record = Record();
    const std::vector<std::string> entered = {record.SpeedUpgrade[1], record.EarningUpgrade[1],
                                              record.HiringUpgrade[1], record.PlantPrice[1],
                                              record.FlowerPrice[1]};
    EXPECT_EQ(entered, below);
    EXPECT_EQ(Prefs().PerHeadEarn(), perHead);
    // Bees and earning level start again at 1, while the earning per head above is carried over.
    EXPECT_EQ(Prefs().BeeCount(), 1);
    EXPECT_EQ(Prefs().EarningLevel(), 1);
}

TEST_F(ScenarioTest, TheGameResetStartsOverFromTheSheet) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000");
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    // Gives the reset something to undo; with one bee, the count checked afterwards would prove
    // nothing.
    ASSERT_EQ(Prefs().BeeCount(), 2);
    EXPECT_EQ(Tap("UI/MainUI/SettingsButton"), "UI/MainUI/SettingsButton");
    EXPECT_EQ(Tap("UI/SettingsPanel/MoreButton"), "UI/SettingsPanel/MoreButton");
    EXPECT_EQ(Tap("UI/SettingsPanel/ResetButton"), "UI/SettingsPanel/ResetButton");
    session->Advance(0.5);
    EXPECT_EQ(Prefs().BeeCount(), 2) << "the first tap only asks";
    // The confirmation has a ResetButton of its own, and only this second one starts the reset.
    EXPECT_EQ(Tap("UI/SettingsPanel/ResetConfirm/ResetButton"), "UI/SettingsPanel/ResetConfirm/ResetButton");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 1.0));
    ASSERT_TRUE(EnterGame(3.0));
    EXPECT_EQ(Money(), "300");
    EXPECT_EQ(Prefs().BeeCount(), 1);
    EXPECT_EQ(Prefs().TotalBeeCount(), 1);
    session->Advance(2.1);
    EXPECT_EQ(Record().HiringUpgrade[0], "300");
    // Clearing the progress must still leave the first mode unlocked.
    EXPECT_EQ(session->App().Preferences().GetInt("UnlockMode0"), 1);
}

TEST_F(ScenarioTest, CancellingTheResetKeepsTheProgress) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000");
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    Tap("UI/MainUI/SettingsButton");
    Tap("UI/SettingsPanel/MoreButton");
    Tap("UI/SettingsPanel/ResetButton");
    EXPECT_EQ(Tap("UI/SettingsPanel/ResetConfirm/CancelButton"),
              "UI/SettingsPanel/ResetConfirm/CancelButton");
    // Cancelling closes the question alone; the settings panel behind it stays open.
    EXPECT_FALSE(Shown("UI/SettingsPanel/ResetConfirm"));
    EXPECT_TRUE(Shown("UI/SettingsPanel"));
    // Longer than the 1 second in which a confirmed reset must reach "CLoadingScene", so a reset
    // that was merely delayed would show up here.
    session->Advance(2.0);
    EXPECT_EQ(Scene(), GamePlayScene::Name);
    EXPECT_EQ(Prefs().BeeCount(), 2);
}

// Plays the game twice with one seed and compares the outcomes as text.
TEST_F(ScenarioTest, TheSameSeedAndPlayGiveTheSameMoney) {
    auto play = [&](uint64_t seed) {
        Start({}, seed);
        GameBot bot(*session);
        const GameBot::Result result = bot.Play(7, 0.05);
        // Play that buys nothing would compare two idle runs and prove little.
        EXPECT_GT(result.purchases, 0);
        // The spaces keep the three numbers apart; without them 1 and 23 would read the same as 12
        // and 3.
        return Money() + " " + std::to_string(Prefs().ExpPoint()) + " " + std::to_string(Prefs().BeeCount());
    };
    const std::string first = play(11);
    // Ends the first game before the second starts. The bot that refers to it is local to `play`
    // and already gone.
    session.reset();
    EXPECT_EQ(play(11), first);
}

} // namespace buzz
