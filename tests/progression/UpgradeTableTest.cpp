// The panel's table of upgrade rows: one purchase of each upgrade from the same start
// advances that row's price by the step of the state it leaves, and its labels follow.
#include "PanelFixture.h"

#include <functional>

namespace buzz::testing {
namespace {

constexpr const char* Rich = "1000000000000";

struct AdvancedCase {
    Upgrade upgrade;
    const char* price;
    const char* level;
};

TEST_F(PanelTest, OnePurchaseOfEachUpgradeAdvancesItsPrice) {
    // 60 / 7 x bees x earning; the float text's point counts as a 0 digit.
    const AdvancedCase cases[] = {
        {Upgrade::Speed, "42851714", "x1.1"},    // 1000 + 4285.714 (1 x 500)
        {Upgrade::Earning, "47141786", "lvl 2"}, // 1500 + 4714.286 (1 x 550: the raise comes first)
        {Upgrade::Hiring, "85712429", "2 / 10"}, // 2000 + 8571.429 (2 x 500: the new bee counts)
        {Upgrade::Plant, "42853714", "3"},       // 3000 + 4285.714
        {Upgrade::Flower, "42851514", "3"},      // 800 + 4285.714; plants 2 and flowers 1
    };
    Start();
    for (std::size_t i = 0; i < CurrencyManager::UpgradeRows.size(); ++i)
        EXPECT_EQ(CurrencyManager::UpgradeRows[i].Index(), i) << "rows are listed in the order of Upgrade";
    for (const AdvancedCase& c : cases) {
        const UpgradeEntry& row = CurrencyManager::RowOf(c.upgrade);
        Application::Current()->Preferences().DeleteAll();
        SetMoney(Rich);
        const std::string before = Price(Record().*row.prices);
        std::invoke(row.purchase, *manager);
        EXPECT_EQ(Price(Record().*row.prices), c.price) << row.name << " from " << before;
        EXPECT_EQ((manager->*row.priceLabel)->text, CurrencyData::ConvertedCurrency(c.price)) << row.name;
        EXPECT_EQ((manager->*row.levelLabel)->text, c.level) << row.name;
        CurrencyData::SetPrice(Record().*row.prices, 0, before);
    }
}

// A builder that forgot a handle of a row is stopped at the wiring, not at the first tap.
TEST_F(PanelTest, WiringARowWithoutOneOfItsHandlesFailsTheCheck) {
    Build();
    const UpgradeRowHandles withoutBar{.price = manager->Planttxt,
                                       .level = manager->PlantTextShow,
                                       .buy = manager->plantBuyBtn,
                                       .tick = manager->plantTickImage,
                                       .main = manager->plantMainBtn,
                                       .ad = manager->plantAdButton};
    const UpgradeEntry& plant = CurrencyManager::RowOf(Upgrade::Plant);
#ifdef NDEBUG
    manager->WireUpgradeRow(plant, withoutBar);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "upgrade row Plant needs its icon button, watch-ad button and bar"));
#else
    EXPECT_DEATH_IF_SUPPORTED(manager->WireUpgradeRow(plant, withoutBar), "");
#endif
}

} // namespace
} // namespace buzz::testing
