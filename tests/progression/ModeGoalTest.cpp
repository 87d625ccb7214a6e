/*
 * Tests the goal of a mode: enough bees, all hives active, the level reached and the hiring price
 * held in money. GoalBarTest checks the bar and its labels for single states. ModeGoalTest fills
 * everything but the money, then changes the money, which makes the panel check the goal again.
 * When it is met, the main canvas hides at once, an effect plays, and the panel for the next mode
 * opens some seconds later.
 */
#include "PanelFixture.h"

namespace buzz::testing {
namespace {

// Mode 0: 20 hive points (capacity 10), level goal 5.
struct GoalCase {
    int bees;
    int level;
    float fill;
};

// The bar adds two points per bee and the level, capped at its goal, over 20 + 5. With 6 bees at
// level 12 that is (12 + 5) / 25, while the level label still shows the uncapped 12 / 5.
class GoalBarTest : public PanelTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalBarTest, BarCountsBeesTwiceAndTheLevelUpToTheGoal) {
    const GoalCase c = GetParam();
    StoreInt("beeCount", c.bees);
    store.SetInt("ExpLevel", c.level);
    Build();
    EXPECT_FLOAT_EQ(manager->ModelRequiredFillBar->FillAmount(), c.fill);
    EXPECT_EQ(manager->MainBeeCountText->text, std::to_string(c.bees) + " / 10");
    EXPECT_EQ(manager->MainLevelShowText->text, std::to_string(c.level) + " / 5");
    EXPECT_EQ(manager->HivesCountText->text, std::to_string(2 * c.bees) + " / 20");
    EXPECT_EQ(manager->BeeTickImage->ActiveSelf(), c.bees == 10);
    EXPECT_EQ(manager->LevelTickImage->ActiveSelf(), c.level >= 5);
}

INSTANTIATE_TEST_SUITE_P(Goal, GoalBarTest,
                         ::testing::Values(GoalCase{1, 1, 3.0f / 25.0f}, GoalCase{4, 3, 11.0f / 25.0f},
                                           GoalCase{10, 4, 24.0f / 25.0f}, GoalCase{10, 5, 1.0f},
                                           GoalCase{10, 9, 1.0f}, GoalCase{6, 12, 17.0f / 25.0f}));

class ModeGoalTest : public PanelTest {
  protected:
    /// Mode 0 full: every bee, every hive, the level; the money decides.
    void FullMode(const char* money) {
        // Bees and level go into the store before the scene is built, so they are there when the
        // panel first reads them.
        StoreInt("beeCount", 10);
        store.SetInt("ExpLevel", 5);
        Start();
        // Set before the money, because SetMoney triggers the goal check and that check must
        // already see every hive as active.
        apiary->AllHivesActiveCheck = true;
        SetMoney(money);
    }
};

TEST_F(ModeGoalTest, MoneyLineShowsUntilTheHiringPriceIsHeld) {
    // One short of the hiring price of 2000, so the line with held and needed money shows and the
    // main canvas stays.
    FullMode("1999");
    EXPECT_TRUE(manager->CashRequiredObj->ActiveSelf());
    EXPECT_EQ(manager->CashRequiredText->text, "Cash Req : " + CurrencyData::ConvertedCurrency("1999") +
                                                   " / " + CurrencyData::ConvertedCurrency("2000"));
    EXPECT_TRUE(manager->MainUICanvas->ActiveSelf());
    SetMoney("2000");
    EXPECT_EQ(manager->CashRequiredText->text, "");
}

TEST_F(ModeGoalTest, GoalMetCelebratesOnceThenShowsTheNextModePanel) {
    FullMode("2000");
    // SetMoney inside FullMode has already met the goal. Each AddMoney below runs while the
    // celebration is under way and must not start a second one, which the count of effect 1
    // proves.
    EXPECT_FALSE(manager->MainUICanvas->ActiveSelf());
    // Deliveries keep refreshing the panel during the celebration.
    for (int i = 0; i < 5; ++i)
        manager->AddMoney("1");
    Seconds(1.1);
    EXPECT_EQ((*effects)[1], 1);
    EXPECT_FALSE(manager->NextModePanel->ActiveSelf());
    Seconds(5.0);
    EXPECT_TRUE(manager->NextModePanel->ActiveSelf());
    EXPECT_EQ(manager->NextModeBeeRequirementText->text, "10");
    EXPECT_EQ(manager->NextModeLevelRequirementText->text, "5");
    EXPECT_EQ(manager->NextModeAmountRequirementText->text, CurrencyData::ConvertedCurrency("2000"));
    // Another earning after the panel has opened, followed by a wait longer than the whole
    // celebration, still leaves a single effect.
    manager->AddMoney("1");
    Seconds(7.0);
    EXPECT_EQ((*effects)[1], 1);
}

TEST_F(ModeGoalTest, NoCelebrationOnceTheNextModeIsUnlocked) {
    // An unlocked mode 1 means that this goal was met before, so 5000 money changes nothing.
    store.SetInt("UnlockMode1", 1);
    FullMode("5000");
    EXPECT_TRUE(manager->MainUICanvas->ActiveSelf());
}

TEST_F(ModeGoalTest, NoCelebrationInTheLastMode) {
    // Must come before the StoreInt calls, which build their keys from CurrentMode.
    ProcessManager::CurrentMode = 2; // 8 hive points, capacity 4, level goal 7
    // Marks mode 2 as set up, so the start does not replace its values with those of the mode
    // below.
    StoreInt("FirstTimeValueSave", 1);
    StoreInt("beeCount", 4);
    store.SetInt("ExpLevel", 7);
    Start();
    apiary->AllHivesActiveCheck = true;
    SetMoney("5000");
    EXPECT_TRUE(manager->BeeTickImage->ActiveSelf());
    EXPECT_TRUE(manager->MainUICanvas->ActiveSelf());
    Seconds(7.0);
    EXPECT_FALSE(manager->NextModePanel->ActiveSelf());
}

TEST_F(ModeGoalTest, OddHiveCountNeverTicksTheHivesButCanStillUnlock) {
    // Nine hive points hold 9 / 2 = 4 bees, and 4 bees count for 8 hives. The hive tick needs 9
    // and stays off, but the hidden canvas shows that the goal itself was met.
    hivesPerMode = {9, 12, 8}; // capacity 4
    StoreInt("beeCount", 4);
    store.SetInt("ExpLevel", 5);
    Start();
    apiary->AllHivesActiveCheck = true;
    SetMoney("5000");
    EXPECT_TRUE(manager->BeeTickImage->ActiveSelf());
    EXPECT_FALSE(manager->HivesTickImage->ActiveSelf());
    EXPECT_FALSE(manager->CashRequiredObj->ActiveSelf());
    EXPECT_FALSE(manager->MainUICanvas->ActiveSelf());
}

} // namespace
} // namespace buzz::testing
