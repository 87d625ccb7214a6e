/*
 * Plays the level-up flow of EXPLevelScript on top of the upgrade panel scene. Deliveries add
 * experience points, enough points bring up the collect button, and collecting raises the level at
 * once but pays the money about a second and a half later. The tests put level and points into the
 * preference store before building, because the first frame shows what is stored. They then check
 * both the labels and the saved record.
 */
#include "PanelFixture.h"

#include "progression/EXPLevelScript.h"

namespace buzz::testing {
namespace {

class ExperienceLevelTest : public PanelTest {
  protected:
    EXPLevelScript* exp = nullptr;

    // Makes the level panel before Start builds the rest, so its script runs in the scene's first
    // frame too. On return the start sequence is over and the mode's prices are set. A test that
    // needs stored points must write them before calling this.
    void BuildWithLevels() {
        SceneObject& root = world.Create("Levels");
        exp = &root.Add<EXPLevelScript>();
        auto object = [&](const char* name) {
            SceneObject& o = world.Create(name, &root);
            o.SetActive(false);
            return Ref<SceneObject>(&o);
        };
        exp->CashText = &world.Create("Cash", &root).Add<TextLabel>();
        exp->StorePanel = object("Store");
        exp->LevelUpPanel = object("LevelUpPanel");
        exp->TopBarBorder = object("TopBarBorder");
        exp->CollectRewardButton = object("Collect");
        exp->FillBar = &world.Create("Bar", &root).Add<Image>();
        exp->LevelText = &world.Create("Level", &root).Add<TextLabel>();
        exp->LevelUpPanelText = &world.Create("Reward", &root).Add<TextLabel>();
        SceneObject& multiplier = world.Create("Multiplier", &root);
        multiplier.Add<Button>();
        exp->MultiplierButton = &multiplier;
        exp->MultiplierAmountText = &world.Create("MultiplierAmount", &root).Add<TextLabel>();
        exp->MultiplyValueShowText = &world.Create("MultiplierValue", &root).Add<TextLabel>();
        Start();
    }
    // Reports the deliveries one by one, so the check for a full level runs after each point as it
    // does in play.
    void Deliver(int count) {
        for (int i = 0; i < count; ++i)
            exp->CalculateExpPointFunction(1);
    }
};

// A level needs ten points times its number: level 3 needs 30, so 15 points fill half the bar and
// the collect button stays hidden.
TEST_F(ExperienceLevelTest, FirstFrameShowsTheStoredLevelAndOffer) {
    store.SetInt("ExpLevel", 3);
    store.SetInt("EXPPoint", 15);
    BuildWithLevels();
    EXPECT_EQ(EXPLevelScript::Instance, exp);
    EXPECT_EQ(exp->LevelText->text, "Level 3");
    EXPECT_EQ(exp->MultiplyValueShowText->text, "Get X3");
    EXPECT_EQ(exp->MultiplierAmountText->text, "20");
    EXPECT_EQ(exp->LevelUpPanelText->text, "500");
    EXPECT_FLOAT_EQ(exp->FillBar->FillAmount(), 0.5f);
    EXPECT_FALSE(exp->CollectRewardButton->ActiveSelf());
}

TEST_F(ExperienceLevelTest, TenthDeliveryCompletesLevelOneAndCollectingPaysLater) {
    BuildWithLevels();
    Deliver(9);
    EXPECT_FALSE(exp->CollectRewardButton->ActiveSelf());
    Deliver(1);
    EXPECT_TRUE(exp->CollectRewardButton->ActiveSelf());

    // Money is set by hand just before collecting, so that 800 at the end can only be 300 plus the
    // level 1 reward of 500.
    SetMoney("300");
    exp->LevelUpPanel->SetActive(true);
    exp->CollectRewardFunction(1);
    EXPECT_EQ(Prefs().ExpLevel(), 2);
    EXPECT_EQ(Prefs().ExpPoint(), 0);
    EXPECT_EQ(exp->LevelText->text, "Level 2");
    EXPECT_FALSE(exp->LevelUpPanel->ActiveSelf());
    EXPECT_FALSE(exp->CollectRewardButton->ActiveSelf());
    EXPECT_EQ((*effects)[0], 1);
    // The payment falls between 1.4 s and 1.6 s after collecting. The money is still 300 at the
    // first check, though level and points have already changed.
    Seconds(1.4);
    EXPECT_EQ(MoneyNow(), "300");
    Seconds(0.2);
    EXPECT_EQ(MoneyNow(), "800");
    EXPECT_EQ(Record().LevelUpPrice, "1000");
}

TEST_F(ExperienceLevelTest, ExtraPointsCarryOverToTheNextLevel) {
    store.SetInt("EXPPoint", 25);
    BuildWithLevels();
    // Level 1 needs 10 points, so 25 points give a share of 2.5. Collecting takes off only those
    // 10, and the 15 left are measured against the 20 of level 2, which gives 0.75.
    EXPECT_GT(exp->FillBar->FillAmount(), 0.99f); // 2.5 shows full
    exp->CollectRewardFunction(1);
    EXPECT_EQ(Prefs().ExpPoint(), 15);
    EXPECT_FALSE(exp->CollectRewardButton->ActiveSelf());
    EXPECT_FLOAT_EQ(exp->FillBar->FillAmount(), 0.75f);

    // Enough for two levels: the button comes straight back.
    store.SetInt("EXPPoint", 60);
    // At level 2 this takes 20 of the 60 points. The 40 left are more than the 30 level 3 needs,
    // so the button is active again.
    exp->CollectRewardFunction(1);
    EXPECT_EQ(Prefs().ExpPoint(), 40);
    EXPECT_TRUE(exp->CollectRewardButton->ActiveSelf());
}

TEST_F(ExperienceLevelTest, MultipliedCollectionPaysEachTimeThenRaisesOnce) {
    store.SetInt("EXPPoint", 10);
    BuildWithLevels();
    SetMoney("0");
    // Three times the reward of 500 is paid, yet LevelUpPrice goes up a single step to 1000. The
    // label still shows 500 at this point.
    exp->CollectRewardFunction(3);
    Seconds(1.6);
    EXPECT_EQ(MoneyNow(), "1500");
    EXPECT_EQ(Record().LevelUpPrice, "1000");
    EXPECT_EQ(exp->LevelUpPanelText->text, CurrencyData::ConvertedCurrency("500"));
}

TEST_F(ExperienceLevelTest, AdPaidCollectionUsesTheRememberedMultiplier) {
    store.SetInt("EXPPoint", 10);
    BuildWithLevels();
    SetMoney("0");
    // The first call only remembers the factor 2, so the level is still 1. The second call takes
    // no argument and pays 2 x 500.
    exp->WatchAdCollectRewardFunction(2);
    EXPECT_EQ(Prefs().ExpLevel(), 1);
    exp->CollectRewardWatchAdFunction();
    Seconds(1.6);
    EXPECT_EQ(MoneyNow(), "1000");
}

TEST_F(ExperienceLevelTest, CashCollectionNeedsTheCash) {
    store.SetInt("EXPPoint", 10);
    BuildWithLevels();
    // The multiplier costs 20 cash. With 19 the button is disabled, and a direct call opens the
    // store, closes the level panel and leaves the level alone. With 25 the call goes through and
    // 5 is left.
    Record().Cash = "19";
    exp->MultiplierButtonActiveFunction();
    EXPECT_FALSE(exp->MultiplierButton->Get<Button>()->interactable);
    exp->LevelUpPanel->SetActive(true);
    exp->CashCollectRewardFunction(3);
    EXPECT_TRUE(exp->StorePanel->ActiveSelf());
    EXPECT_FALSE(exp->LevelUpPanel->ActiveSelf());
    EXPECT_EQ(Prefs().ExpLevel(), 1);

    Record().Cash = "25";
    exp->MultiplierButtonActiveFunction();
    EXPECT_TRUE(exp->MultiplierButton->Get<Button>()->interactable);
    exp->CashCollectRewardFunction(3);
    EXPECT_EQ(Record().Cash, "5");
    EXPECT_EQ(exp->CashText->text, "5");
    EXPECT_EQ(Prefs().ExpLevel(), 2);
}

TEST_F(ExperienceLevelTest, LeavingWithinTheWaitPaysNothing) {
    store.SetInt("EXPPoint", 10);
    BuildWithLevels();
    SetMoney("0");
    exp->CollectRewardFunction(1);
    // Removing the object during the wait drops the pending payment. The level was stored when
    // collecting began, so it stays at 2, and the static Instance is cleared with the object.
    world.Remove(exp->Object());
    Seconds(2.0);
    EXPECT_EQ(MoneyNow(), "0");
    EXPECT_EQ(Prefs().ExpLevel(), 2);
    EXPECT_EQ(EXPLevelScript::Instance, nullptr);
}

} // namespace
} // namespace buzz::testing
