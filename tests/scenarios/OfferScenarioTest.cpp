// The offers' prices come from the content: a button shows the very price it charges.
#include "ScenarioFixture.h"

#include "money/CurrencyData.h"
#include "platform/TextLabel.h"

namespace buzz {

namespace {

// A missing object or label gives "(none)", so a wrong path shows up as a failed comparison and
// not as a null access.
std::string Text(SceneObject* object) {
    TextLabel* label = object ? object->Get<TextLabel>() : nullptr;
    return label ? label->text : "(none)";
}

} // namespace

TEST_F(ScenarioTest, ExtraBeeCashButtonShowsAndChargesTheOfferedPrice) {
    // The price is changed in the content before the start, so both label and charge must follow
    // it: 12 cash less 7 leaves 5.
    Start([](GameContent& content) { content.offers.extraBee.cashPrice = "7"; });
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Text(At("UI/ExtraBeePanel/CashButton/Label")), "7 CASH");
    session->Advance(8.0); // the loading panel has closed
    Record().Cash = "12";
    At("UI/ExtraBeePanel")->SetActive(true);
    EXPECT_EQ(Tap("UI/ExtraBeePanel/CashButton"), "UI/ExtraBeePanel/CashButton");
    EXPECT_EQ(Record().Cash, "5");
}

TEST_F(ScenarioTest, LevelUpCashCollectionChargesTheOfferedPriceAndPaysTheOfferedTimes) {
    Start([](GameContent& content) {
        content.offers.levelUp.cashPrice = "4";
        content.offers.levelUp.cashMultiplier = 5;
    });
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Text(At("UI/LevelUpPanel/CashButton/CashAmount")), "4");
    EXPECT_EQ(Text(At("UI/LevelUpPanel/CashButton/Multiplier")), "Get X5");
    session->Advance(8.0); // the loading panel has closed
    Record().Cash = "10";
    // Read before the tap, because collecting moves LevelUpPrice on to the next level's reward.
    const std::string reward = Record().LevelUpPrice;
    std::string expected = Money();
    // Money amounts are strings, so five times the reward is built by adding it five times: a
    // reward of 500 adds 2500.
    for (int i = 0; i < 5; ++i)
        expected = CurrencyData::AddMoney(expected, reward);
    At("UI/LevelUpPanel")->SetActive(true);
    EXPECT_EQ(Tap("UI/LevelUpPanel/CashButton"), "UI/LevelUpPanel/CashButton");
    // The cash is taken at the tap, 10 less 4, while the reward arrives only after a delay, hence
    // the wait before the money is compared.
    EXPECT_EQ(Record().Cash, "6");
    session->Advance(1.6);
    EXPECT_EQ(Money(), expected);
}

} // namespace buzz
