/*
 * Covers what happens two seconds into a game scene, when a mode is given its first prices, and
 * what a reset leaves behind. A mode's first start is marked by its own FirstTimeValueSave key;
 * once that is set, later starts keep the prices in the record. CurrentMode is static and picks
 * the keys and prices in use, so tests set it before building the scene.
 */
#include "PanelFixture.h"

#include "platform/World.h"

namespace buzz::testing {
namespace {

TEST_F(PanelTest, FirstStartTakesModeZeroPricesFromTheSheetTwoSecondsIn) {
    Build();
    // 1.9 s is just short of the start sequence, so the fresh record's 100 still stands. The next
    // 0.2 s carries the clock past two seconds.
    Seconds(1.9);
    EXPECT_EQ(Price(Record().SpeedUpgrade), "100");
    Seconds(0.2);
    EXPECT_EQ(Price(Record().EarningUpgrade), "1500");
    EXPECT_EQ(Price(Record().SpeedUpgrade), "1000");
    EXPECT_EQ(Price(Record().HiringUpgrade), "2000");
    EXPECT_EQ(Price(Record().PlantPrice), "3000");
    EXPECT_EQ(Price(Record().FlowerPrice), "800");
    EXPECT_EQ(store.GetInt("UnlockMode0"), 1);
    EXPECT_EQ(store.GetInt("FirstTimeValueSave0"), 1);
    EXPECT_EQ(manager->Speedtxt->text, CurrencyData::ConvertedCurrency("1000"));
    EXPECT_TRUE(manager->ModeRequirementObj->ActiveSelf());
}

TEST_F(PanelTest, SetUpModeKeepsItsPricesAtTheNextStart) {
    // With the flag already set the sheet is not applied, so the speed price stays at the fresh
    // 100 instead of becoming 1000.
    StoreInt("FirstTimeValueSave", 1);
    Start();
    EXPECT_EQ(Price(Record().SpeedUpgrade), "100");
}

TEST_F(PanelTest, LaterModeStartsWithThePricesAndEarningOfTheModeBelow) {
    store.SetInt("perHeadEarn0", 750);
    store.SetInt("beeCount0", 7);
    {
        // Writes a saved game in which mode 0 has its own speed and plant prices. It must be on
        // storage before Start, since the scene works from the loaded record.
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        CurrencyData::SetPrice(Record().SpeedUpgrade, 0, "52000");
        CurrencyData::SetPrice(Record().PlantPrice, 0, "61000");
        SaveLoad::SaveProgress();
    }
    ProcessManager::CurrentMode = 1;
    Start();
    // Earning per head is taken over from mode 0, but the bee count is not: mode 1 begins with 1
    // bee, not 7. The earning price is 100 because mode 0 was never given another one here.
    EXPECT_EQ(Prefs().PerHeadEarn(), 750);
    EXPECT_EQ(Prefs().BeeCount(), 1);
    EXPECT_EQ(Price(Record().SpeedUpgrade), "52000");
    EXPECT_EQ(Price(Record().PlantPrice), "61000");
    EXPECT_EQ(Price(Record().EarningUpgrade), "100");
    EXPECT_EQ(store.GetInt("FirstTimeValueSave1"), 1);
    EXPECT_EQ(store.GetInt("UnlockMode0"), 0);
}

TEST_F(PanelTest, ReplayingAnEarlierModeHidesTheGoal) {
    // The stored start mode 2 is beyond the mode being played, so the goal is not shown.
    // CashRequiredObj is switched on by hand to prove that the start sequence hides it.
    store.SetInt("SaveMode", 2);
    ProcessManager::CurrentMode = 1;
    Build();
    manager->CashRequiredObj->SetActive(true);
    Seconds(2.1);
    EXPECT_FALSE(manager->ModeRequirementObj->ActiveSelf());
    EXPECT_FALSE(manager->CashRequiredObj->ActiveSelf());
}

TEST_F(PanelTest, ResetWipesProgressAndRestartsThroughTheLoadingScene) {
    bool loaded = false;
    world.RegisterScene("CLoadingScene", [&](World&) { loaded = true; });
    Start();
    SetMoney("123456");
    StoreInt("beeCount", 5);
    ProcessManager::FirstCurrentValue = false;
    manager->Reset();
    EXPECT_TRUE(ProcessManager::FirstCurrentValue);
    // The per-mode keys are gone and the record is back to its fresh 300, but a save file exists
    // again after the wipe. The scene change only takes effect with the next frame.
    EXPECT_FALSE(store.HasKey("beeCount0"));
    EXPECT_FALSE(store.HasKey("UnlockMode0"));
    EXPECT_EQ(CurrencyData::Instance->currencyValue, "300");
    EXPECT_TRUE(app.Data().Exists(std::string(SaveLoad::FileName)));
    Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(world.ActiveSceneName(), "CLoadingScene");
}

TEST_F(PanelTest, AfterResetTheNextStartSetsUpModeZeroAgain) {
    world.RegisterScene("CLoadingScene", [](World&) {});
    Start();
    SetMoney("99999999");
    manager->AddSpeed();
    // Makes sure the purchase really raised the price, so the 100 after the reset is a change back
    // and not a leftover.
    ASSERT_NE(Price(Record().SpeedUpgrade), "1000");
    manager->Reset();
    EXPECT_EQ(Price(Record().SpeedUpgrade), "100");
    EXPECT_EQ(Prefs().FirstTimeModeValueSave(), 0);
    world.Step(1.0 / 60);
    EXPECT_EQ(world.ActiveSceneName(), "CLoadingScene");
}

} // namespace
} // namespace buzz::testing
