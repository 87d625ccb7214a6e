// A dimmed buy button says what it lacks in words: the label under its price shows the
// money short of the price, while the price label keeps the price; the label empties once
// the money is there and says nothing at the cap.
#include "ScenarioFixture.h"

#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"

#include <string>

namespace buzz {

class MissingAmountTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5);
    }
    std::string Text(const UpgradeEntry& row, std::string_view part) {
        return At("UI/MainUI/UpgradePanel/" + std::string(row.name) + "/" + std::string(part))
            ->Get<TextLabel>()
            ->text;
    }
    bool Dimmed(const UpgradeEntry& row) {
        return !(CurrencyManager::Instance->*row.buyButton)->interactable;
    }
    std::string Price(const UpgradeEntry& row) {
        return CurrencyData::GetPrice(Record().*row.prices, ProcessManager::CurrentMode);
    }
};

TEST_F(MissingAmountTest, EachDimmedRowSaysTheMoneyItLacksAndEmptiesOnceThereIsEnough) {
    Record().currencyValue = "0";
    CurrencyManager::Instance->ShowCurrency();
    CurrencyManager::Instance->CheckBtnStatus();
    session->StepFrames(1);
    for (const UpgradeEntry& row : CurrencyManager::UpgradeRows) {
        SCOPED_TRACE(std::string(row.name));
        ASSERT_TRUE(Dimmed(row));
        EXPECT_EQ(Text(row, "Missing"), "need " + CurrencyData::ConvertedCurrency(Price(row)));
        EXPECT_EQ(Text(row, "Price"), CurrencyData::ConvertedCurrency(Price(row)))
            << "the price keeps its text";
    }
    // A little short of the speed upgrade: it says the difference.
    const UpgradeEntry& speed = CurrencyManager::UpgradeRows[0];
    const std::string price = CurrencyData::Canonical(Price(speed));
    Record().currencyValue = CurrencyData::SubtractMoney(price, "1");
    CurrencyManager::Instance->ShowCurrency();
    CurrencyManager::Instance->CheckBtnStatus();
    session->StepFrames(1);
    EXPECT_EQ(Text(speed, "Missing"), "need 1");

    CurrencyManager::Instance->AddMoney("1000000000000");
    session->StepFrames(2);
    for (const UpgradeEntry& row : CurrencyManager::UpgradeRows) {
        if (Dimmed(row)) continue; // a hire waiting for flowers lacks no money
        EXPECT_EQ(Text(row, "Missing"), "") << row.name;
    }
}

TEST_F(MissingAmountTest, ARowAtItsCapSaysNothingMissing) {
    const UpgradeEntry& earning = CurrencyManager::UpgradeRows[1];
    const EachModeDetailClass& caps =
        CurrencyManager::Instance->ModeRequirement.at(ProcessManager::CurrentMode);
    Prefs().SetEarningLevel(caps.EarningMaxLevel);
    Record().currencyValue = "0";
    CurrencyManager::Instance->ShowEarnCount();
    CurrencyManager::Instance->ShowCurrency();
    CurrencyManager::Instance->CheckBtnStatus();
    session->StepFrames(1);
    ASSERT_TRUE(Dimmed(earning));
    EXPECT_EQ(Text(earning, "Missing"), "");
}

} // namespace buzz
