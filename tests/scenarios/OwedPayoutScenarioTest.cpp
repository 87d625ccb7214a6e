// Rewards paid a moment after their tap: the level-up reward and the extra bee's coins are
// owed from the tap on, so an application that ends (or a game scene that is left) before
// the payment pays them at its next start, and one that made the payment pays nothing more.
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

namespace buzz {

namespace {

using nlohmann::ordered_json;

ordered_json Owed(const std::string& kind, const std::string& amount, int times) {
    return ordered_json::array({{{"kind", kind}, {"amount", amount}, {"times", times}}});
}

// Moments of the restart after the tap: in the tap's own frame, inside the 1.5 s, and
// after the payment.
struct RestartMoment {
    double afterTap;
    bool paidBefore;
};
const RestartMoment Moments[] = {{0.0, false}, {0.7, false}, {1.45, false}, {1.6, true}};

class OwedPayoutScenarioTest : public ScenarioTest {
  protected:
    void PlayUntilTheLoadingPanelHasClosed() {
        session.reset(); // one application at a time
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5);
    }
    ordered_json OwedNow() { return GameState::Collect(GetWorld(), 0.0)["owed"]; }
    void CollectLevel() {
        ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
        ASSERT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    }
    /// Restarts and plays the game scene's first frame; gives the money just before the restart.
    std::string RestartIntoTheGame() {
        const std::string before = Money();
        EXPECT_TRUE(session->Restart());
        EXPECT_TRUE(EnterGame());
        return before;
    }
};

TEST_F(OwedPayoutScenarioTest, ALevelUpRewardIsPaidOnceWhenTheGameEndsAnyTimeAfterTheCollect) {
    for (const RestartMoment& moment : Moments) {
        SCOPED_TRACE("restart " + std::to_string(moment.afterTap) + " s after the collect");
        PlayUntilTheLoadingPanelHasClosed();
        EXPLevelScript::Instance->CalculateExpPointFunction(10);
        CollectLevel();
        EXPECT_EQ(OwedNow(), Owed("LevelUp", "500", 1));
        session->Advance(moment.afterTap);
        const std::string before = RestartIntoTheGame();
        EXPECT_EQ(Money(), moment.paidBefore ? before : CurrencyData::AddMoney(before, "500"));
        EXPECT_EQ(Record().LevelUpPrice, "1000");
        EXPECT_EQ(Prefs().ExpLevel(), 2);
        EXPECT_EQ(OwedNow(), ordered_json::array());
        EXPECT_EQ(At("UI/LevelUpPanel/Amount")->Get<TextLabel>()->text, "1000");
    }
}

TEST_F(OwedPayoutScenarioTest, LevelUpsCollectedInARowAreEachOwedTheirOwnRewardAndPaidInOrder) {
    PlayUntilTheLoadingPanelHasClosed();
    // Level 1 needs 10 points and level 2 another 20, so the button shows again at once.
    EXPLevelScript::Instance->CalculateExpPointFunction(30);
    CollectLevel();
    CollectLevel();
    ordered_json both = Owed("LevelUp", "500", 1);
    both.push_back(Owed("LevelUp", "1000", 1)[0]);
    EXPECT_EQ(OwedNow(), both);
    session->Advance(0.5);
    const std::string before = RestartIntoTheGame();
    EXPECT_EQ(Money(), CurrencyData::AddMoney(before, "1500"));
    EXPECT_EQ(Record().LevelUpPrice, "1500");
    EXPECT_EQ(Prefs().ExpLevel(), 3);
}

TEST_F(OwedPayoutScenarioTest, ACashCollectionIsOwedItsRewardAsManyTimesAsItPaysIt) {
    PlayUntilTheLoadingPanelHasClosed();
    EXPLevelScript::Instance->CalculateExpPointFunction(10);
    Record().Cash = "100";
    ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_EQ(Tap("UI/LevelUpPanel/CashButton"), "UI/LevelUpPanel/CashButton");
    const int times = EXPLevelScript::Instance->MultiplyValue;
    const std::string cash = CurrencyData::SubtractMoney("100", EXPLevelScript::Instance->MultiplyBuyAmount);
    EXPECT_EQ(OwedNow(), Owed("LevelUp", "500", times));
    session->Advance(1.0);
    const std::string before = RestartIntoTheGame();
    EXPECT_EQ(Money(), CurrencyData::AddMoney(before, std::to_string(500 * times)));
    EXPECT_EQ(Record().LevelUpPrice, "1000");
    EXPECT_EQ(Record().Cash, cash);
}

TEST_F(OwedPayoutScenarioTest, ALevelUpRewardOutlivesLeavingTheGameSceneBeforeItsPayment) {
    PlayUntilTheLoadingPanelHasClosed();
    EXPLevelScript::Instance->CalculateExpPointFunction(10);
    CollectLevel();
    // The mode selection loads the loading scene 1 s after the choice, inside the 1.5 s.
    Tap("UI/MainUI/ModesButton");
    ASSERT_EQ(Tap("UI/ModeSelectScreen/Content/ModeButton[0]"), "UI/ModeSelectScreen/Content/ModeButton[0]");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 1.4));
    const std::string before = Money();
    EXPECT_EQ(OwedNow(), Owed("LevelUp", "500", 1));
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Money(), CurrencyData::AddMoney(before, "500"));
    EXPECT_EQ(Record().LevelUpPrice, "1000");
    EXPECT_EQ(OwedNow(), ordered_json::array());
}

TEST_F(OwedPayoutScenarioTest, TheExtraBeesCoinsArePaidOnceWhenTheGameEndsAnyTimeAfterThePayment) {
    for (const RestartMoment& moment : Moments) {
        SCOPED_TRACE("restart " + std::to_string(moment.afterTap) + " s after the payment");
        PlayUntilTheLoadingPanelHasClosed();
        CurrencyManager::Instance->ExtraBeeFunction();
        const std::string coins = CurrencyManager::Instance->ExtraBeeOfferAmount();
        ASSERT_FALSE(coins.empty());
        Record().Cash = "100";
        ASSERT_EQ(Tap("UI/ExtraBeePanel/CashButton"), "UI/ExtraBeePanel/CashButton");
        EXPECT_EQ(OwedNow(), Owed("ExtraBee", coins, 1));
        session->Advance(moment.afterTap);
        const std::string before = RestartIntoTheGame();
        EXPECT_EQ(Money(), moment.paidBefore ? before : CurrencyData::AddMoney(before, coins));
        EXPECT_EQ(OwedNow(), ordered_json::array());
    }
}

} // namespace

} // namespace buzz
