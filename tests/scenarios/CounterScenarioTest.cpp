// The top bar's counters played through the real scene: the money label's drawing rolls
// up to the amount its text already holds, and the income per minute follows the
// deliveries of the last minute.
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "money/IncomeRate.h"

#include "platform/TextLabel.h"
#include "presentation/MoneyRollUp.h"
#include "progression/CurrencyManager.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <string>
#include <vector>

namespace buzz {

namespace {

const std::string MoneyLabel = "UI/MainUI/TopBar/Money";

double Amount(const std::string& money) {
    return money.empty() ? 0.0 : std::stod(money);
}

} // namespace

TEST_F(ScenarioTest, TheMoneyLabelHoldsTheAmountAtOnceAndItsDrawingRollsUpToIt) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    TextLabel& label = *At(MoneyLabel)->Get<TextLabel>();
    const MoneyRollUp& rollUp = *At(MoneyLabel)->Get<MoneyRollUp>();
    GlyphAtlas atlas;
    SceneDrawer drawer(atlas);
    DrawList list;
    auto drawn = [&] {
        drawer.Build(GetWorld(), list);
        const DrawItem* item = list.FirstOf(*At(MoneyLabel), DrawKind::Text);
        return item ? std::string(item->text) : std::string();
    };
    ASSERT_EQ(Money(), "300");

    CurrencyManager::Instance->AddMoney("9700");
    EXPECT_EQ(label.text, "10.0 K") << "the text is the money at once";
    std::vector<double> amounts;
    std::vector<std::string> texts;
    do {
        session->StepFrames(1);
        amounts.push_back(std::stod(rollUp.ShownAmount()));
        texts.push_back(drawn());
    } while (label.drawnText && amounts.size() < 40);
    EXPECT_GE(amounts.size(), 5u) << "the drawing rolls over a few frames";
    EXPECT_FALSE(label.drawnText) << "the roll ends within half a second";
    EXPECT_LT(amounts.front(), 10000.0);
    for (size_t i = 1; i < amounts.size(); ++i)
        EXPECT_LE(amounts[i - 1], amounts[i]) << "frame " << i;
    EXPECT_NE(texts.front(), label.text) << "the renderer draws the rolling amount";
    EXPECT_EQ(texts.back(), label.text);
    EXPECT_EQ(rollUp.ShownAmount(), Money());

    // A payment shows its lower amount with the next frame.
    ASSERT_EQ(Tap("UI/MainUI/UpgradePanel/Plant/BuyButton"), "UI/MainUI/UpgradePanel/Plant/BuyButton");
    session->StepFrames(1);
    EXPECT_FALSE(label.drawnText);
    EXPECT_EQ(drawn(), CurrencyData::ConvertedCurrency(Money()));
}

TEST_F(ScenarioTest, IncomePerMinuteIsTheDeliveryMoneyOfTheLastMinuteWithTheMultiplier) {
    // Room for the four bees it hires, whatever the shipped Meadow holds.
    Start([](GameContent& content) { content.modes[0].hiveCount = 8; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    EXPECT_EQ(GameState::Collect(GetWorld(), 0.0)["incomePerMinute"], "0");
    ProcessManager::Instance->PerHeadEarnMultiply = 2;
    CurrencyManager::Instance->AddMoney("100000");
    for (int i = 0; i < 3; ++i)
        Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    ASSERT_EQ(Prefs().BeeCount(), 4);

    // Nothing is bought from here on: the money grows by the deliveries alone.
    const IncomeRate& income = *GetWorld().FindComponents<IncomeRate>().front();
    std::vector<double> money;
    std::vector<std::string> rates;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        session->StepFrames(1);
        money.push_back(Amount(Money()));
        rates.push_back(income.PerMinute());
    }
    // Refreshed on a one-second beat, not at every delivery.
    int lastChange = -60;
    for (size_t f = 1; f < rates.size(); ++f)
        if (rates[f] != rates[f - 1]) {
            EXPECT_GE(static_cast<int>(f) - lastChange, 59) << "frame " << f;
            lastChange = static_cast<int>(f);
        }
    const size_t now = money.size() - 1;
    const double rate = Amount(rates.back());
    EXPECT_GT(rate, 0.0);
    EXPECT_EQ(GameState::Collect(GetWorld(), 0.0)["incomePerMinute"], rates.back());
    // The last refresh came within the last second, and counted the minute before it.
    EXPECT_LE(money[now - 60] - money[now - 59 * 60], rate);
    EXPECT_GE(money[now] - money[now - 61 * 60], rate);
    EXPECT_EQ(At("UI/MainUI/TopBar/Income")->Get<TextLabel>()->text,
              "+" + CurrencyData::ConvertedCurrency(rates.back()) + "/min");
}

} // namespace buzz
