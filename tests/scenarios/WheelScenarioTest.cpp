// The prize wheel played through the real scene: a watched ad turns the WHEEL button into
// SPIN, the spin turns it back, the wheel rests with the paid slot under its pointer, and the
// prize panel's claim pays that slot's prize once.
#include "ScenarioFixture.h"

#include "boosters/Example_3Rewards.h"
#include "boosters/SpinWheelScript.h"
#include "harness/GameState.h"
#include "platform/PrizeWheel.h"
#include "presentation/CoinPopUps.h"
#include "progression/CurrencyManager.h"
#include "services/AdServiceManager.h"

#include <string>

namespace buzz {

namespace {

// This button and the next trade places: the ad button shows while no spin is held, the spin
// button while one is.
const std::string WheelAd = "UI/MainUI/SpinWheelWatchAdButton";
const std::string SideSpin = "UI/MainUI/SpinWheelButton";
const std::string PanelSpin = "UI/WheelPanel/SpinButton";
const std::string Claim = "UI/WheelPrizePanel/ClaimButton";
const std::string AdClose = "UI/AdScreen/CloseButton";

} // namespace

// Drives the wheel by taps and reads it back through the collected game state. Begin has to run
// first, since the other helpers look into the scene it loads. The helpers that use ASSERT macros
// must stay void, because a failed ASSERT returns without a value, and it leaves only the helper,
// not the test that called it.
class WheelTest : public ScenarioTest {
  protected:
    // Starts with every spin landing on `slot`.
    void Begin(int slot) {
        // The slot test calls Begin once per case within one test, so the previous case's session
        // is ended before the next one starts.
        session.reset();
        Start([slot](GameContent& content) {
            // With weight 1 on one slot and 0 on the others, the weighted draw has a single
            // outcome. The weights are set on the loaded content because the offers parser refuses
            // a weight of 0. The slot must be within the list, or no slot would have any weight.
            for (size_t i = 0; i < content.offers.wheel.slots.size(); ++i)
                content.offers.wheel.slots[i].weight = static_cast<int>(i) == slot ? 1 : 0;
        });
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed and an ad has loaded
        ASSERT_TRUE(AdServiceManager::Instance()->isRewardedAvailable());
    }
    // Collected afresh at each call, so a test sees the wheel as it is now and not as it was at an
    // earlier step.
    nlohmann::ordered_json Wheel() { return GameState::Collect(GetWorld(), 0.0)["wheel"]; }
    // Taking the front needs at least one wheel in the world, so the game scene must be loaded.
    PrizeWheel& Disc() { return *GetWorld().FindComponents<PrizeWheel>().front(); }
    Example_3Rewards& Payer() { return *GetWorld().FindComponents<Example_3Rewards>().front(); }

    // Watches the wheel's ad, opens the wheel and spins it to its rest.
    void SpinAfterAnAd() {
        ASSERT_TRUE(Shown(WheelAd));
        ASSERT_FALSE(Shown(SideSpin));
        ASSERT_EQ(Tap(WheelAd), WheelAd);
        // The ad's close button does not come up at once, so time is advanced until it shows, for
        // 10 s at most.
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(AdClose); }, 10.0));
        ASSERT_EQ(Tap(AdClose), AdClose);
        // The reward is looked for only after two frames have run since the ad was closed.
        session->StepFrames(2);
        ASSERT_TRUE(Shown(SideSpin)) << "the ad unlocks a spin";
        ASSERT_FALSE(Shown(WheelAd));
        ASSERT_EQ(Tap(SideSpin), SideSpin);
        ASSERT_EQ(Wheel()["shown"], true);
        ASSERT_EQ(Tap(PanelSpin), PanelSpin);
        // The spin is used up by the tap itself, while the wheel still turns, and not when it
        // comes to rest.
        EXPECT_EQ(Wheel()["spinning"], true);
        EXPECT_TRUE(Shown(WheelAd)) << "the spin is used up";
        EXPECT_FALSE(Shown(SideSpin));
        EXPECT_FALSE(Shown("UI/WheelPanel/CloseButton")) << "the wheel is not closed while it turns";
        // One second in, the prize must still be hidden; only then is the rest of the turn waited
        // out.
        session->Advance(1.0);
        EXPECT_FALSE(Shown("UI/WheelPrizePanel"));
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown("UI/WheelPrizePanel"); }, 10.0));
        EXPECT_EQ(Wheel()["spinning"], false);
    }
};

TEST_F(WheelTest, ASpinAfterAnAdRestsOnTheSlotItPaysOnce) {
    struct Case {
        int slot;
        const char* paid; // "money", "cash", "multiplier", "speed" or "" for nothing
    };
    // The prizes stand in the order the offers parser insists on: money at 0, 3 and 5, cash at 1
    // and 6, speed at 2, the multiplier at 4 and nothing at 7.
    const Case cases[] = {{0, "money"},      {1, "cash"},  {2, "speed"}, {3, "money"},
                          {4, "multiplier"}, {5, "money"}, {6, "cash"},  {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        Begin(c.slot);
        SpinAfterAnAd();
        EXPECT_EQ(Wheel()["slot"], c.slot);
        // The state's slot is the one chosen, while this one is read off the disc, so the picture
        // and the payout are held to agree.
        EXPECT_EQ(Disc().SlotUnderPointer(), c.slot) << "the slot at rest is the slot paid";
        SpinWheelScript& script = *SpinWheelScript::Instance;
        const std::string shown = script.RewardText->text;
        EXPECT_EQ(Wheel()["prize"], shown);

        // All that the claim may change is noted before it, so each kind of prize can also be
        // shown to leave the others alone.
        const std::string money = Money(), cash = Record().Cash;
        const int factor = ProcessManager::Instance->PerHeadEarnMultiply;
        const std::string price = SpinWheelScript::MoneyPrize(c.slot);
        // The two cash slots have an amount each: slot 1 the first, slot 6 the second. For the
        // other slots the value is not used.
        const int cashWon = c.slot == 1 ? script.CashRandom1 : script.CashRandom2;
        ASSERT_EQ(Tap(Claim), Claim);
        EXPECT_FALSE(Shown("UI/WheelPrizePanel"));
        EXPECT_FALSE(Shown("UI/WheelPanel"));
        EXPECT_TRUE(Wheel()["prize"].is_null());
        // Tested both ways: coins must fly for money and must not fly for anything else. The cast
        // to a string makes the comparison one of text and not of pointers.
        EXPECT_EQ(CoinPopUps::Instance->CoinsOut() > 0, std::string(c.paid) == "money")
            << "coins fly to the money counter from a money prize";
        const std::string paidMoney = Money(), paidCash = Record().Cash;
        const std::string paid = c.paid;
        EXPECT_EQ(paidMoney, paid == "money" ? CurrencyData::AddMoney(money, price) : money);
        EXPECT_EQ(paidCash, paid == "cash" ? CurrencyData::AddMoney(cash, std::to_string(cashWon)) : cash);
        // The multiplier doubles whatever factor was in force before the claim.
        EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, paid == "multiplier" ? factor * 2 : factor);
        const double boosted = ProcessManager::Instance->SingleBeeBoostSecondsLeft();
        EXPECT_EQ(boosted > 0.0, paid == "speed") << "a single bee flies faster for a while";
        if (paid == "money") {
            EXPECT_EQ(shown, CurrencyData::ConvertedCurrency(price));
        }
        // The amount is drawn from 1 up to but not including the slot's bound, so a bound of 20
        // gives 1 to 19.
        if (paid == "cash") {
            EXPECT_GE(cashWon, 1);
            EXPECT_LT(cashWon, script.spinWheelDetail[static_cast<size_t>(c.slot)].CashAmount);
        }
        if (c.slot == 7) {
            EXPECT_EQ(shown, "Empty");
        }

        // A second claim of the same landing pays nothing.
        Payer().ClaimRewardFunction();
        // The claim is called directly because its panel has closed and its button can no longer
        // be tapped. Money, cash, factor and boost must all stand as the first claim left them.
        EXPECT_EQ(Money(), paidMoney);
        EXPECT_EQ(Record().Cash, paidCash);
        EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, paid == "multiplier" ? factor * 2 : factor);
        // Equality of the two times is exact because no frame runs between the readings.
        EXPECT_EQ(ProcessManager::Instance->SingleBeeBoostSecondsLeft(), boosted);
    }
}

// The slots show what they pay before the spin: the upgrade prices, fresh cash amounts and
// the boosters' labels; closing the wheel before spinning keeps the spin.
TEST_F(WheelTest, TheOpenedWheelLabelsItsSlotsAndKeepsAnUnusedSpin) {
    Begin(0);
    // Grants the spin without playing an ad, as this test is about the labels and the closing.
    CurrencyManager::Instance->SpinWheelWatchAdFunction();
    ASSERT_EQ(Tap(SideSpin), SideSpin);
    const SpinWheelScript& script = *SpinWheelScript::Instance;
    const auto label = [&](int slot) {
        return script.spinWheelDetail[static_cast<size_t>(slot)].SpinWheelText->text;
    };
    EXPECT_EQ(label(0), CurrencyData::ConvertedCurrency(SpinWheelScript::MoneyPrize(0)));
    EXPECT_EQ(label(3), CurrencyData::ConvertedCurrency(SpinWheelScript::MoneyPrize(3)));
    EXPECT_EQ(label(5), CurrencyData::ConvertedCurrency(SpinWheelScript::MoneyPrize(5)));
    // The cash labels are compared with the stored amounts because those are drawn at random when
    // the slots are labelled.
    EXPECT_EQ(label(1), std::to_string(script.CashRandom1));
    EXPECT_EQ(label(6), std::to_string(script.CashRandom2));
    // The flag picks which of the two amounts the next cash slot gets. It turns at slot 1 and
    // again at slot 6, so an even number of cash slots brings it back to true.
    EXPECT_TRUE(script.check) << "two cash slots leave the next labelling on the first amount";
    EXPECT_EQ(label(2), script.spinWheelDetail[2].Booster);
    EXPECT_EQ(label(4), script.spinWheelDetail[4].Booster);
    ASSERT_EQ(Tap("UI/WheelPanel/CloseButton"), "UI/WheelPanel/CloseButton");
    EXPECT_EQ(Wheel()["shown"], false);
    // Opening the wheel does not cost the spin, so the button that leads back to it is still
    // there.
    EXPECT_TRUE(Shown(SideSpin));
    EXPECT_FALSE(Shown(WheelAd));
}

} // namespace buzz
