// The upgrade panel played through taps: starting prices, buttons that follow the money,
// the hiring hint and the level-up collection.
#include "ScenarioFixture.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

namespace buzz {

namespace {

const std::string Rows = "UI/MainUI/UpgradePanel/";

} // namespace

TEST_F(ScenarioTest, ModeZeroTakesTheSheetPricesTwoSecondsIn) {
    Start();
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Record().SpeedUpgrade[0], "100");
    session->Advance(2.1);
    const CurrencyData& record = Record();
    EXPECT_EQ(record.EarningUpgrade[0], "500");
    EXPECT_EQ(record.SpeedUpgrade[0], "400");
    EXPECT_EQ(record.HiringUpgrade[0], "300");
    EXPECT_EQ(record.PlantPrice[0], "1200");
    EXPECT_EQ(record.FlowerPrice[0], "800");
    EXPECT_EQ(At(Rows + "Plant/Price")->Get<TextLabel>()->text, "1.2 K");
}

TEST_F(ScenarioTest, BuyButtonsFollowTheMoney) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // the loading panel covers the first 7 s
    auto interactable = [&](const std::string& row) {
        return At(Rows + row + "/BuyButton")->Get<Button>()->interactable;
    };
    // 300 pays for a hire (300) and nothing else.
    EXPECT_TRUE(interactable("Hiring"));
    EXPECT_FALSE(interactable("Speed"));
    EXPECT_FALSE(interactable("Flower"));
    CurrencyManager::Instance->AddMoney("500");
    EXPECT_TRUE(interactable("Speed"));
    EXPECT_TRUE(interactable("Earning"));
    EXPECT_TRUE(interactable("Flower"));
    EXPECT_FALSE(interactable("Plant"));
    // A tap on a disabled button is taken by it but buys nothing.
    const std::string money = Money();
    EXPECT_EQ(Tap(Rows + "Plant/BuyButton"), Rows + "Plant/BuyButton");
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Prefs().PlantLevel(), 2);
}

TEST_F(ScenarioTest, HiringWithTooFewFlowersHintsAtThePlants) {
    Start([](GameContent& content) { content.modes[0].hiveCount = 12; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000000");
    for (int i = 0; i < 3; ++i)
        Tap(Rows + "Hiring/BuyButton");
    ASSERT_EQ(Prefs().BeeCount(), 4);
    const std::string money = Money();
    Tap(Rows + "Hiring/BuyButton");
    EXPECT_EQ(Prefs().BeeCount(), 4);
    EXPECT_EQ(Money(), money);
    Animator* hint = At(Rows + "Flower/MainButton")->Get<Animator>();
    EXPECT_TRUE(hint->GetBool("Animate"));
    EXPECT_FALSE(At(Rows + "Hiring/BuyButton")->Get<Button>()->interactable);
    session->Advance(0.6);
    EXPECT_FALSE(hint->GetBool("Animate"));
    // A flower makes room for two more bees.
    Tap(Rows + "Flower/BuyButton");
    Tap(Rows + "Hiring/BuyButton");
    EXPECT_EQ(Prefs().BeeCount(), 5);
}

TEST_F(ScenarioTest, ACompletedLevelIsCollectedThroughItsPanel) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    EXPLevelScript::Instance->CalculateExpPointFunction(12);
    ASSERT_TRUE(Shown("UI/MainUI/TopBar/CollectButton"));
    EXPECT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_TRUE(Shown("UI/LevelUpPanel"));
    const std::string money = Money();
    EXPECT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    EXPECT_FALSE(Shown("UI/LevelUpPanel"));
    EXPECT_EQ(Prefs().ExpLevel(), 2);
    EXPECT_EQ(Prefs().ExpPoint(), 2);
    EXPECT_EQ(At("UI/MainUI/TopBar/Level")->Get<TextLabel>()->text, "Level 2");
    session->Advance(1.4);
    EXPECT_EQ(Money(), money);
    session->Advance(0.2);
    EXPECT_EQ(Money(), CurrencyData::AddMoney(money, "500"));
    EXPECT_EQ(Record().LevelUpPrice, "1000");
}

} // namespace buzz
