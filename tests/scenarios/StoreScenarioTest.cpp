// The cash store played through taps: opened from the top bar with its amounts brought up
// to date, a pack paying the apiary's earnings of its minutes for its cash, and a refusal
// on the message panel when the cash is short.
#include "ScenarioFixture.h"

#include "money/CurrencyGetExcelDataScript.h"
#include "platform/TextLabel.h"

namespace buzz {

namespace {

const std::string Store = "UI/StorePanel/";
const std::string Message = "UI/StoreMessagePanel";

std::string Text(SceneObject* object) {
    TextLabel* label = object ? object->Get<TextLabel>() : nullptr;
    return label ? label->text : "(none)";
}

} // namespace

class StoreScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start([](GameContent& content) {
            content.offers.store.packs = {{.minutes = 30, .cashPrice = 10}, {.minutes = 90, .cashPrice = 25}};
        });
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed
    }
    static long long SecondsPerRound() {
        return static_cast<long long>(CurrencyGetExcelDataScript::Instance->Record(1)->timeslap);
    }
    void OpenStore() {
        ASSERT_EQ(Tap("UI/MainUI/TopBar/StoreButton"), "UI/MainUI/TopBar/StoreButton");
        ASSERT_TRUE(Shown("UI/StorePanel"));
    }
};

TEST_F(StoreScenarioTest, APackPaysItsMinutesOfEarningsAtTheWholeSpeedForItsCash) {
    struct Case {
        float speed;
        int pack;
        const char* cash;
        const char* cashAfter;
        long long minutes, wholeSpeed;
    };
    const Case cases[] = {
        {1.9f, 0, "10", "0", 30, 1},  // exactly the price; a speed of 1.9 counts as 1
        {2.0f, 1, "40", "15", 90, 2}, // the second pack, twice the speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        Prefs().SetPerHeadEarn(70);
        Prefs().SetSpeedLevel(c.speed);
        Record().Cash = c.cash;
        const int bees = Prefs().BeeCount();
        const long long amount = 70 * c.minutes * c.wholeSpeed * bees * (60 / SecondsPerRound());
        const std::string expected = CurrencyData::AddMoney(Money(), std::to_string(amount));
        OpenStore();
        const std::string pack = Store + "Pack" + std::to_string(c.pack);
        EXPECT_EQ(Text(At(pack + "/Amount")), CurrencyData::ConvertedCurrency(std::to_string(amount)));
        EXPECT_EQ(Tap(pack + "/BuyButton"), pack + "/BuyButton");
        EXPECT_EQ(Money(), expected);
        EXPECT_EQ(Record().Cash, c.cashAfter);
        EXPECT_EQ(Text(At("UI/MainUI/TopBar/Cash")), c.cashAfter);
        EXPECT_TRUE(Shown(Message));
        EXPECT_EQ(Text(At(Message + "/Message")),
                  "Congratulation!\nYou get " + CurrencyData::ConvertedCurrency(std::to_string(amount)) +
                      " Cash.");
        // The message's cross waits a moment, then closes it over the store.
        EXPECT_FALSE(Shown(Message + "/CloseButton"));
        session->Advance(1.6);
        EXPECT_EQ(Tap(Message + "/CloseButton"), Message + "/CloseButton");
        EXPECT_FALSE(Shown(Message));
        EXPECT_EQ(Tap(Store + "CloseButton"), Store + "CloseButton");
        EXPECT_FALSE(Shown("UI/StorePanel"));
    }
}

TEST_F(StoreScenarioTest, TooLittleCashIsRefusedOnTheMessagePanel) {
    Record().Cash = "24";
    const std::string money = Money();
    OpenStore();
    EXPECT_EQ(Tap(Store + "Pack1/BuyButton"), Store + "Pack1/BuyButton");
    EXPECT_TRUE(Shown(Message));
    EXPECT_EQ(Text(At(Message + "/Message")), "Don't have sufficient Balance!");
    EXPECT_EQ(Record().Cash, "24");
    EXPECT_EQ(Money(), money);
}

// The labels show what a pack pays when the store opens, not what it paid at the start.
TEST_F(StoreScenarioTest, OpeningTheStoreBringsItsAmountsUpToDate) {
    OpenStore();
    const std::string before = Text(At(Store + "Pack0/Amount"));
    EXPECT_EQ(Text(At(Store + "Pack0/Minutes")), "30 Mint");
    session->Advance(1.6);
    ASSERT_EQ(Tap(Store + "CloseButton"), Store + "CloseButton");
    Prefs().SetPerHeadEarn(Prefs().PerHeadEarn() * 2);
    OpenStore();
    EXPECT_NE(Text(At(Store + "Pack0/Amount")), before);
}

} // namespace buzz
