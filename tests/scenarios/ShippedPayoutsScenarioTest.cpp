// The shipped content pays something wherever it offers money: every store pack bought
// with cash raises the money, and every money slot of the prize wheel shows an amount.
// The price sheet's step time sets the packs' worth, so tuning it can zero them.
#include "scenarios/ScenarioFixture.h"

#include "boosters/SpinWheelScript.h"
#include "platform/TextLabel.h"

namespace buzz {

namespace {

TEST_F(ScenarioTest, EveryShippedStorePackAndMoneyWheelSlotPaysMoreThanNothing) {
    const GameContent shipped = ShippedContent();
    Start();
    ASSERT_TRUE(EnterGame());
    // Past the loading panel that covers the first seconds.
    session->Advance(8.0);
    ASSERT_EQ(Tap("UI/MainUI/TopBar/StoreButton"), "UI/MainUI/TopBar/StoreButton");
    session->Advance(1.0);
    for (size_t k = 0; k < shipped.offers.store.packs.size(); ++k) {
        const std::string pack = "UI/StorePanel/Pack" + std::to_string(k);
        Record().Cash = "1000";
        const std::string before = Money();
        ASSERT_EQ(Tap(pack + "/BuyButton"), pack + "/BuyButton");
        EXPECT_FALSE(CurrencyData::Covers(before, Money())) << pack << " paid nothing: " << Money();
        const std::string close = "UI/StoreMessagePanel/CloseButton";
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(close); }, 5.0));
        ASSERT_EQ(Tap(close), close);
        session->Advance(0.5);
    }

    SpinWheelScript::Instance->WheelDetailSet();
    int moneySlots = 0;
    for (size_t i = 0; i < shipped.offers.wheel.slots.size(); ++i) {
        if (shipped.offers.wheel.slots[i].kind != "coins") continue;
        SceneObject* text = At("UI/WheelPanel/Wheel/Slot" + std::to_string(i) + "/Text");
        ASSERT_NE(text, nullptr);
        const std::string shown = text->Get<TextLabel>()->text;
        EXPECT_TRUE(!shown.empty() && shown != "0") << "slot " << i << " shows " << shown;
        ++moneySlots;
    }
    EXPECT_GT(moneySlots, 0);
}

} // namespace

} // namespace buzz
