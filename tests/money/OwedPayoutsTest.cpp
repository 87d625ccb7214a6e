// The owner of delayed payouts: a payout owed at the tap outlives the owner object (it is
// in the store), striking it out pays it exactly once, several are paid oldest first, and
// stored text the game cannot have written is left out with a warning, never paid.
#include "money/OwedPayouts.h"
#include "MoneyFixture.h"
#include "platform/PreferenceStore.h"

namespace buzz {
namespace {

using OwedPayoutsTest = testing::MoneyTest;

TEST_F(OwedPayoutsTest, APayoutIsSettledExactlyOnceAndLeavesNoKeyBehind) {
    const long id = OwedPayouts::Instance().Owe(OwedPayouts::LevelUp, "500", 3).id;
    const long saves = Store().SaveCount();
    // A new owner object reads the same store: what the tap owed is not held in memory.
    const std::vector<OwedPayout> owed = OwedPayouts::Instance().All();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].id, id);
    EXPECT_EQ(owed[0].kind, "LevelUp");
    EXPECT_EQ(owed[0].amount, "500");
    EXPECT_EQ(owed[0].times, 3);
    EXPECT_TRUE(OwedPayouts::Instance().Settle(id));
    EXPECT_EQ(Store().SaveCount(), saves + 1);
    EXPECT_FALSE(OwedPayouts::Instance().Settle(id));
    EXPECT_FALSE(Store().HasKey(OwedPayouts::Key));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(OwedPayoutsTest, SettlingAllOfAKindPaysThemOldestFirstAndLeavesTheOthersOwed) {
    OwedPayouts owed = OwedPayouts::Instance();
    const long first = owed.Owe(OwedPayouts::LevelUp, "500", 1).id;
    const long coins = owed.Owe(OwedPayouts::ExtraBee, "120", 1).id;
    const long second = owed.Owe(OwedPayouts::LevelUp, "1000", 2).id;
    EXPECT_EQ(owed.Of(OwedPayouts::LevelUp).size(), 2u);
    std::vector<long> paid;
    owed.SettleAll(OwedPayouts::LevelUp, [&](const OwedPayout& payout) {
        // Struck out before it is paid, so a payment that ends the game cannot come twice.
        EXPECT_FALSE(OwedPayouts::Instance().Settle(payout.id));
        paid.push_back(payout.id);
    });
    EXPECT_EQ(paid, (std::vector<long>{first, second}));
    const std::vector<OwedPayout> left = owed.All();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, coins);
    // A new payout never takes the id of one still owed.
    EXPECT_NE(owed.Owe(OwedPayouts::LevelUp, "1500", 1).id, coins);
}

TEST_F(OwedPayoutsTest, RepeatsAreKeptWithinWhatAButtonCanOffer) {
    OwedPayouts owed = OwedPayouts::Instance();
    EXPECT_EQ(owed.Owe(OwedPayouts::LevelUp, "500", -2).times, 0);
    EXPECT_EQ(owed.Owe(OwedPayouts::LevelUp, "500", OwedPayouts::MaxTimes + 1).times, OwedPayouts::MaxTimes);
    const std::vector<OwedPayout> all = owed.All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].times, 0);
    EXPECT_EQ(all[1].times, OwedPayouts::MaxTimes);
}

TEST_F(OwedPayoutsTest, StoredTextTheGameDoesNotWriteIsNeverPaid) {
    const std::string good = R"({"id":1,"kind":"LevelUp","amount":"500","times":1})";
    const struct {
        const char* what;
        std::string text;
        std::size_t kept;
    } cases[] = {
        {"not JSON", "[{", 0},
        {"not a list", R"({"id":1})", 0},
        {"an entry that is not an object", "[" + good + ",7]", 1},
        {"a missing field", R"([{"id":1,"kind":"LevelUp","amount":"500"}])", 0},
        {"an id of 0", R"([{"id":0,"kind":"LevelUp","amount":"500","times":1}])", 0},
        {"a negative id", R"([{"id":-4,"kind":"LevelUp","amount":"500","times":1}])", 0},
        {"an id as text", R"([{"id":"1","kind":"LevelUp","amount":"500","times":1}])", 0},
        {"a repeated id", "[" + good + "," + good + "]", 1},
        {"an empty kind", R"([{"id":1,"kind":"","amount":"500","times":1}])", 0},
        {"a non-digit amount", R"([{"id":1,"kind":"LevelUp","amount":"5e3","times":1}])", 0},
        {"a negative amount", R"([{"id":1,"kind":"LevelUp","amount":"-500","times":1}])", 0},
        {"an amount past the longest sum",
         R"([{"id":1,"kind":"LevelUp","amount":")" + std::string(97, '9') + R"(","times":1}])", 0},
        {"negative times", R"([{"id":1,"kind":"LevelUp","amount":"500","times":-1}])", 0},
        {"huge times", R"([{"id":1,"kind":"LevelUp","amount":"500","times":2147483647}])", 0},
        {"fractional times", R"([{"id":1,"kind":"LevelUp","amount":"500","times":1.5}])", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Store().SetString(OwedPayouts::Key, c.text);
        EXPECT_EQ(OwedPayouts::Instance().All().size(), c.kept);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored OwedPayouts"));
    }
}

} // namespace
} // namespace buzz
