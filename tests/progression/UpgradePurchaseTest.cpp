/*
 * Buys upgrades through the panel's manager and checks what each purchase leaves behind: the
 * money, the stored level, the next price and the labels. A test runs Start first, which puts the
 * sheet's prices in place, then writes money or levels and calls the Add functions. Levels live in
 * the preferences and prices in the record, so a level written after Start counts for the next
 * purchase. Refusals, caps and the extra-bee offers are checked the same way, and results that
 * take time are read after the clock has run on.
 */
#include "PanelFixture.h"

#include <functional>

namespace buzz::testing {
namespace {

// Far more than these tests spend: twenty speed purchases, whose price starts at 1000 and grows by
// 42850714 each time, come to about 8.1 billion of this trillion.
constexpr const char* Rich = "1000000000000";

// The purchase pays the price as it stood before the step: 1000000000000 - 1000 = 999999999000.
// The price then grows by 60 / time x bees x earning per head.
TEST_F(PanelTest, SpeedPurchaseSpendsRaisesAndAdvancesThePrice) {
    Start();
    SetMoney(Rich);
    manager->AddSpeed();
    EXPECT_EQ(MoneyNow(), "999999999000");
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 1.1f);
    EXPECT_FLOAT_EQ(Prefs().TotalSpeedLevel(), 1.1f);
    // 60 / 7 x 500 = 4285.714, whose point counts as a 0 digit: + 42850714.
    EXPECT_EQ(Price(Record().SpeedUpgrade), "42851714");
    // The record holds the price as plain digits and the label shows it converted, so the expected
    // digits go through the same conversion.
    EXPECT_EQ(manager->Speedtxt->text, CurrencyData::ConvertedCurrency("42851714"));
    EXPECT_EQ(manager->SpeedTextShow->text, "x1.1");
}

// The step's float text form goes into the money adder digit by digit.
struct StepCase {
    // Text for the sheet's timeslap column, the divisor in 60 / time; "0" stands for a row that
    // gives no step.
    const char* sheetTime;
    int totalBees;
    int perHead;
    const char* expectedPrice;
};

// Adds a parameter to the panel fixture, so each case runs on a fixture object of its own with its
// own sheet.
class PriceStepTest : public PanelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PriceStepTest, StepTextIsAddedAsDigits) {
    const StepCase c = GetParam();
    // The sheet has to be replaced before Start, which takes the prices from it. The bee count and
    // the earning are read at the purchase, so they can be stored afterwards.
    sheet = std::string("id,earning,a,speed,b,hiring,c,d,e,timeslap,f,g,plant,flower\n") +
            "1,1500,0,1000,0,2000,0,0,0," + c.sheetTime + ",0,0,3000,800\n";
    Start();
    store.SetInt("TotalBeeCount", c.totalBees);
    StoreInt("perHeadEarn", c.perHead);
    SetMoney(Rich);
    manager->AddSpeed();
    EXPECT_EQ(Price(Record().SpeedUpgrade), c.expectedPrice);
}

// Large steps turn into exponent text, and its letter and sign count as 0 digits like the point.
// 60 / 60 x 3 x 4000000 gives "1.2E+07", read as 1020007, and 1000 + 1020007 = 1021007.
INSTANTIATE_TEST_SUITE_P(Steps, PriceStepTest,
                         ::testing::Values(StepCase{"7", 1, 500, "42851714"},     // 4285.714
                                           StepCase{"60", 1, 500, "1500"},        // 500
                                           StepCase{"60", 3, 4000000, "1021007"}, // 1.2E+07
                                           StepCase{"0", 1, 500, "1000"}));       // no step without a time

// A purchase raises its own level before the step is worked out, so the new price already reflects
// it. The hiring figure also relies on the earning purchase before it: with 500 instead of 550 per
// head it would differ.
TEST_F(PanelTest, EarningAndHiringStepsUseTheRaisedValues) {
    Start();
    SetMoney(Rich);
    manager->AddEarning();
    EXPECT_EQ(Prefs().PerHeadEarn(), 550);
    EXPECT_EQ(Prefs().EarningLevel(), 2);
    // 60 / 7 x 550 = 4714.286 -> + 47140286
    EXPECT_EQ(Price(Record().EarningUpgrade), "47141786");
    EXPECT_EQ(manager->EarnTextShow->text, "lvl 2");

    manager->AddHiring();
    EXPECT_EQ(Prefs().BeeCount(), 2);
    EXPECT_EQ(Prefs().TotalBeeCount(), 2);
    // 60 / 7 x (2 x 550) = 9428.571 -> + 94280571
    EXPECT_EQ(Price(Record().HiringUpgrade), "94282571");
    EXPECT_EQ(manager->HiringTextShow->text, "2 / 10");
}

// Three hires take the bees from 1 to 4, which is as many as the starting flowers allow. The
// fourth is refused for lack of flowers, not of money, so money and price must both stay as they
// were.
TEST_F(PanelTest, HiringWithTooFewFlowersAnimatesTheHintAndSpendsNothing) {
    Start();
    SetMoney(Rich);
    for (int i = 0; i < 3; ++i)
        manager->AddHiring();
    ASSERT_EQ(Prefs().BeeCount(), 4);
    const std::string before = MoneyNow();
    const std::string price = Price(Record().HiringUpgrade);

    // The refusal sets the hint's flag and turns the hire button off; the flag has dropped again
    // within 0.6 s.
    manager->AddHiring();
    EXPECT_EQ(Prefs().BeeCount(), 4);
    EXPECT_EQ(MoneyNow(), before);
    EXPECT_EQ(Price(Record().HiringUpgrade), price);
    EXPECT_TRUE(manager->PlantButtonAnim->GetBool("Animate"));
    EXPECT_FALSE(manager->hireBtn->interactable);
    Seconds(0.6);
    EXPECT_FALSE(manager->PlantButtonAnim->GetBool("Animate"));
    // The button is judged afresh here, so the test does not demand that the end of the hint alone
    // turns it back on.
    manager->CheckBtnStatus();
    EXPECT_TRUE(manager->hireBtn->interactable);
}

// Calls the purchases directly, past the buttons, so the functions' own money check is what
// refuses them.
TEST_F(PanelTest, PurchaseAboveTheMoneyNowSpendsAndRaisesNothing) {
    Start();
    SetMoney("2999");
    CurrencyManager& m = *manager;
    const std::vector<std::function<void()>> purchases{[&] { m.AddSpeed(); }, [&] { m.AddEarning(); },
                                                       [&] { m.AddPlant(); }};
    for (const auto& buy : purchases) {
        // 999 is one short of the cheapest of the three, speed at 1000. It would cover a flower at
        // 800, so that purchase cannot join this list.
        SetMoney("999");
        buy();
        EXPECT_EQ(MoneyNow(), "999");
    }
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 1.0f);
    EXPECT_EQ(Prefs().EarningLevel(), 1);
    EXPECT_EQ(Prefs().PlantLevel(), 2);
    EXPECT_EQ(Price(Record().PlantPrice), "3000");
    EXPECT_EQ(Price(Record().SpeedUpgrade), "1000");
}

// Walks the upgrades to their caps in one run, and the order matters: the flower part needs the 18
// plants reached before it.
TEST_F(PanelTest, CapsStopPurchasesAndShowMax) {
    Start();
    SetMoney(Rich);
    // Speed cap 3 in mode 0.
    store.SetFloat("speedLevel0", 3.0f);
    // At the cap the call spends nothing but still refreshes the row, which is how the label and
    // tick come to show a level written straight into the store.
    manager->AddSpeed();
    EXPECT_EQ(MoneyNow(), Rich);
    EXPECT_EQ(manager->SpeedTextShow->text, "x3");
    EXPECT_EQ(manager->Speedtxt->text, "MAX");
    EXPECT_EQ(manager->Speedtxt->color, Colors::Red);
    EXPECT_TRUE(manager->SpeedBtnTickImage->ActiveSelf());
    EXPECT_FALSE(manager->speedBtn->interactable);

    StoreInt("earningLevel", 10);
    manager->AddEarning();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Not Enter in if check where every calculation perform!....."));
    EXPECT_EQ(manager->Earningtxt->text, "MAX");
    EXPECT_FALSE(manager->earnBtn->interactable);

    // The 18th plant is the last; flowers go on up to two per plant.
    StoreInt("plantLevel", 17);
    // Going from 17 to 18 is a paid purchase that reaches the cap, so the row must turn to MAX in
    // the same call. The next AddPlant finds the cap and leaves the money alone.
    manager->AddPlant();
    EXPECT_EQ(Prefs().PlantLevel(), 18);
    EXPECT_EQ(manager->Planttxt->text, "MAX");
    EXPECT_TRUE(manager->plantTickImage->ActiveSelf());
    EXPECT_FALSE(manager->plantBuyBtn->interactable);
    EXPECT_FALSE(manager->plantAdButton->interactable);
    EXPECT_TRUE(manager->flowerBuyBtn->interactable);
    const std::string afterPlants = MoneyNow();
    manager->AddPlant();
    EXPECT_EQ(MoneyNow(), afterPlants);

    // With 18 plants the bought flowers end at 2 x 18 = 36, so this purchase from 35 is the last.
    // The label normally adds plants and bought flowers, 18 + 36 = 54; once 54 is stored, the
    // plants must not be added again.
    StoreInt("FlowerLevel", 35);
    manager->AddFlower();
    EXPECT_EQ(Prefs().FlowerLevel(), 54); // the cap stores 54, as the flower label shows
    EXPECT_EQ(manager->FlowerTextShow->text, "54");
    EXPECT_EQ(manager->Flowertxt->text, "MAX");
    EXPECT_FALSE(manager->flowerBuyBtn->interactable);
    // The shake invites a plant or flower purchase, and by now neither is left to make.
    EXPECT_FALSE(manager->PlantShakeImage->ActiveSelf());
}

TEST_F(PanelTest, SpeedStepsOfOneTenthReachTheCapExactlyInTwentyPurchases) {
    Start();
    SetMoney(Rich);
    int purchases = 0;
    // 1.0 plus twenty float steps of 0.1 is 2.9999993, a hair below the cap of 3.
    for (int i = 0; i < 30; ++i) {
        const std::string before = MoneyNow();
        manager->AddSpeed();
        if (MoneyNow() != before) ++purchases;
    }
    EXPECT_EQ(purchases, 20);
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 3.0f);
    EXPECT_EQ(manager->SpeedTextShow->text, "x3");
    EXPECT_EQ(manager->Speedtxt->text, "MAX");
}

// Two plants hold 2 x 2 = 4 bought flowers, so a fifth is refused whatever the money, and the hint
// points to the plants instead.
TEST_F(PanelTest, FlowerWithEveryPlantFullAnimatesThePlantHint) {
    Start();
    SetMoney(Rich);
    StoreInt("FlowerLevel", 4);
    manager->AddFlower();
    EXPECT_EQ(Prefs().FlowerLevel(), 4);
    EXPECT_EQ(MoneyNow(), Rich);
    EXPECT_TRUE(manager->PlantPanelButton->GetBool("Animate"));
    Seconds(0.6);
    EXPECT_FALSE(manager->PlantPanelButton->GetBool("Animate"));
}

// The flower label and bar count one flower per plant plus the bought ones: 3 + 0 after the plant,
// then 3 + 1 = 4, a fill of 4 / 54. The stored flower level holds just the bought one.
TEST_F(PanelTest, PlantAndFlowerPurchasesFillTheirBars) {
    Start();
    SetMoney(Rich);
    manager->AddPlant();
    EXPECT_EQ(manager->FlowerTextShow->text, "3") << "the new plant's flower counts at once";
    manager->AddFlower();
    EXPECT_EQ(Prefs().PlantLevel(), 3);
    EXPECT_EQ(Prefs().FlowerLevel(), 1);
    EXPECT_FLOAT_EQ(manager->PlantFillBr->FillAmount(), 3.0f / 18.0f);
    EXPECT_FLOAT_EQ(manager->FlowerFillBar->FillAmount(), 4.0f / 54.0f);
    EXPECT_EQ(manager->PlantTextShow->text, "3");
    EXPECT_EQ(manager->FlowerTextShow->text, "4");
}

// The offer value picks the kind of offer: 0 gives coins, 1 the speed boost, and accepting one
// moves on to the other.
TEST_F(PanelTest, ExtraBeeOffersAlternateCoinsAndBoost) {
    Start();
    SetMoney("1000");
    manager->ExtraBeeFunction();
    EXPECT_TRUE(manager->ExtraBeeCoinPanel->ActiveSelf());
    EXPECT_TRUE(manager->ExtraBeePanelCoinIcon->ActiveSelf());
    // Either amount is accepted, and the later checks use the one actually offered.
    const std::string amount = manager->ExtraBeeOfferAmount();
    EXPECT_TRUE(amount == "1500" || amount == "1000") << amount;
    EXPECT_EQ(manager->ExtraBeeAmountText->text, CurrencyData::ConvertedCurrency(amount));

    manager->ExtraBeeWatchAdFun();
    EXPECT_FALSE(manager->ExtraBeeCoinPanel->ActiveSelf());
    EXPECT_EQ(manager->OfferValue(), 1);
    EXPECT_EQ((*effects)[0], 1);
    // The coins are read 1.6 s after the offer is taken, to let the payment arrive: 1000 becomes
    // 2500 or 2000.
    Seconds(1.6);
    EXPECT_EQ(MoneyNow(), CurrencyData::AddMoney("1000", amount));

    manager->ExtraBeeFunction();
    EXPECT_TRUE(manager->ExtraBeeSpeedBoosterIcon->ActiveSelf());
    EXPECT_FALSE(manager->ExtraBeePanelCoinIcon->ActiveSelf());
    manager->ExtraBeeWatchAdFun();
    EXPECT_EQ(manager->OfferValue(), 0);
    Seconds(1.6);
    // The boost pays no coins, so the money still holds the first offer alone.
    EXPECT_EQ(MoneyNow(), CurrencyData::AddMoney("1000", amount));
}

// A price of 25 against 10 cash opens the store, and the offer stays at 0, so the coins can be
// offered again. A price of 4 leaves 6 and moves the offer on to 1.
TEST_F(PanelTest, ExtraBeeForCashPaysOrOpensTheStore) {
    Start();
    Record().Cash = "10";
    manager->ExtraBeeFunction();
    manager->ExtraBeeBuyThroughCash("25");
    EXPECT_TRUE(manager->GameMoneyStorePanel->ActiveSelf());
    EXPECT_EQ(Record().Cash, "10");
    EXPECT_EQ(manager->OfferValue(), 0);

    manager->ExtraBeeFunction();
    manager->ExtraBeeBuyThroughCash("4");
    EXPECT_EQ(Record().Cash, "6");
    EXPECT_EQ(manager->ConverteCashText->text, "6");
    EXPECT_EQ(manager->OfferValue(), 1);
}

} // namespace
} // namespace buzz::testing
