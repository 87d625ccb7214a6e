// A save may hold money and cash with zeros in front ("0000050"). Their length must not
// pass for their value: a payment they do not cover is refused, and the purchase with it.
#include "PanelFixture.h"

#include "progression/EXPLevelScript.h"

#include <functional>

namespace buzz::testing {
namespace {

// Levels are read as float so that the fractional speed and the whole-number levels fit one table.
struct PaddedCase {
    const char* upgrade;
    std::function<void(CurrencyManager&)> buy;
    std::function<float()> level;
};

// "0000000050" has ten characters against four in "3000", so a comparison by length would let
// fifty buy anything here. A refusal must leave the text as it was, zeros included.
TEST_F(PanelTest, ZeroPaddedMoneyThatIsShortBuysNoUpgrade) {
    const PaddedCase cases[] = {
        {"speed", [](CurrencyManager& m) { m.AddSpeed(); }, [] { return Prefs().SpeedLevel(); }},
        {"earning", [](CurrencyManager& m) { m.AddEarning(); }, [] { return float(Prefs().EarningLevel()); }},
        {"hiring", [](CurrencyManager& m) { m.AddHiring(); }, [] { return float(Prefs().BeeCount()); }},
        {"plant", [](CurrencyManager& m) { m.AddPlant(); }, [] { return float(Prefs().PlantLevel()); }},
        {"flower", [](CurrencyManager& m) { m.AddFlower(); }, [] { return float(Prefs().FlowerLevel()); }},
    };
    Start();
    for (const PaddedCase& c : cases) {
        // Fifty, longer as text than every price of the sheet.
        SetMoney("0000000050");
        // Read just before the purchase, so each row is compared with its own start; an untouched
        // level must match exactly.
        const float before = c.level();
        c.buy(*manager);
        EXPECT_EQ(c.level(), before) << c.upgrade;
        EXPECT_EQ(MoneyNow(), "0000000050") << c.upgrade;
    }
    // A refused purchase must not advance its price either, and the buttons have to judge the
    // money by value as the purchases do.
    EXPECT_EQ(Price(Record().SpeedUpgrade), "1000");
    EXPECT_EQ(Price(Record().HiringUpgrade), "2000");
    EXPECT_FALSE(manager->speedBtn->interactable);
    EXPECT_FALSE(manager->plantBuyBtn->interactable);
}

// Padding must not block a payment that is covered: 5000 - 1000 leaves "4000", written without the
// zeros.
TEST_F(PanelTest, ZeroPaddedMoneyThatCoversPaysItsValue) {
    Start();
    SetMoney("0000005000");
    EXPECT_TRUE(manager->speedBtn->interactable);
    manager->AddSpeed();
    EXPECT_EQ(MoneyNow(), "4000");
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 1.1f);
}

// "0005" is longer than "10" but worth less, so the offer is refused and its value stays at 0.
TEST_F(PanelTest, ZeroPaddedCashThatIsShortOpensTheStoreInsteadOfTheExtraBee) {
    Start();
    Record().Cash = "0005";
    manager->ExtraBeeFunction();
    manager->ExtraBeeBuyThroughCash("10");
    EXPECT_EQ(Record().Cash, "0005");
    EXPECT_TRUE(manager->GameMoneyStorePanel->ActiveSelf());
    EXPECT_EQ(manager->OfferValue(), 0);
}

// Brings in the level-up script, which has its own cash check beside the panel's, and wires by
// hand the handles this path uses.
TEST_F(PanelTest, ZeroPaddedCashThatIsShortCollectsNoMultipliedLevelUp) {
    store.SetInt("EXPPoint", 10);
    SceneObject& root = world.Create("Levels");
    EXPLevelScript& exp = root.Add<EXPLevelScript>();
    exp.CashText = &world.Create("CashText", &root).Add<TextLabel>();
    exp.StorePanel = &world.Create("Store", &root);
    // Starts closed, so that finding it open later proves the refusal opened it.
    exp.StorePanel->SetActive(false);
    SceneObject& multiplier = world.Create("Multiplier", &root);
    multiplier.Add<Button>();
    exp.MultiplierButton = &multiplier;
    Start();
    Record().Cash = "0019";
    exp.MultiplierButtonActiveFunction();
    EXPECT_FALSE(multiplier.Get<Button>()->interactable);
    // Called although the button is off, because the function must refuse the 19 cash by itself:
    // no cash taken, no level gained.
    exp.CashCollectRewardFunction(3);
    EXPECT_EQ(Record().Cash, "0019");
    EXPECT_TRUE(exp.StorePanel->ActiveSelf());
    EXPECT_EQ(Prefs().ExpLevel(), 1);
}

} // namespace
} // namespace buzz::testing
