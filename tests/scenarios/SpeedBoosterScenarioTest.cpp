// The speed boosters played through the game scene: the store booster bought with cash,
// kept over a restart and ended on time at the bees' stored speed; the super bee and the
// single-bee boosts on the bees' own flags.
#include "ScenarioFixture.h"

#include "apiary/BeeController.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "harness/GameState.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"

#include <functional>

namespace buzz {

namespace {

// Runs the speed boosts in the real game and follows them from payment to their end. For the store
// booster a test sets the cash, calls Buy and compares the current speed with the stored level,
// which stays the base the factor is applied to. StoreState reads the running offer and its
// minutes from the collected game state, and RestartIntoTheGame shows whether they were kept. The
// super bee and the single-bee boost are read from a flag on the bees instead, and the ad offers
// from the collected state.
const std::string Opener = "UI/MainUI/SpeedStoreButton";
const std::string Offer = "UI/SpeedStorePanel/Offer0/BuyButton";
const std::string Message = "UI/SpeedStoreMessagePanel";

// An absent object or label yields "(none)", so a wrong path fails as a readable mismatch and not
// as a crash.
std::string Text(SceneObject* object) {
    TextLabel* label = object ? object->Get<TextLabel>() : nullptr;
    return label ? label->text : "(none)";
}

} // namespace

// SetUp grants no cash, so a test that buys sets the amount itself first.
class SpeedBoosterScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        // One offer: every bee twice as fast for 2 minutes, for 10 cash.
        Start([](GameContent& content) { content.offers.speedBooster.offers = {{2, 2, "10"}}; });
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed
    }
    // Checks that the taps land, not that the purchase succeeds, so it serves the refusal test as
    // well. A failed assert leaves only this helper; the calling test goes on.
    void Buy() {
        ASSERT_EQ(Tap(Opener), Opener);
        ASSERT_TRUE(Shown("UI/SpeedStorePanel"));
        ASSERT_EQ(Tap(Offer), Offer);
    }
    // The offer is null while no booster runs, otherwise its index. The minutes leave out the one
    // in progress, so a two-minute booster reads 1 right after the purchase.
    nlohmann::ordered_json StoreState() {
        return GameState::Collect(GetWorld(), session->SceneSeconds())["boosters"]["speed"]["store"];
    }
    static float Speed() { return ProcessManager::Instance->CurrentSpeed; }
    /// Restarts and plays until the store booster's factor is back on (2 s after the start).
    void RestartIntoTheGame() {
        ASSERT_TRUE(session->Restart());
        ASSERT_TRUE(EnterGame());
        session->Advance(2.5);
    }
};

TEST_F(SpeedBoosterScenarioTest, ABoosterBoughtWithCashOutlivesARestartAndEndsOnTimeAtTheStoredSpeed) {
    Record().Cash = "15";
    const float stored = Prefs().SpeedLevel();
    ASSERT_GT(stored, 0.0f);
    Buy();
    const double bought = session->SceneSeconds();
    EXPECT_EQ(Record().Cash, "5");
    EXPECT_TRUE(Shown(Message));
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
    EXPECT_EQ(StoreState()["offer"], 0);
    EXPECT_EQ(StoreState()["minutes"], 1);

    session->Advance(30.0);
    RestartIntoTheGame();
    EXPECT_EQ(Record().Cash, "5");
    EXPECT_EQ(StoreState()["offer"], 0) << "the booster runs on after the restart";
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
    EXPECT_EQ(Text(At("UI/MainUI/SpeedStoreTimer/Factor")), "X2");
    EXPECT_TRUE(Shown("UI/MainUI/SpeedStoreTimer"));

    // Two minutes after the purchase, give or take a frame a minute.
    session->Advance(bought + 118.0 - session->SceneSeconds());
    // Brackets the end: at 118 seconds the booster is still on, and three more make 121, just past
    // the 120 that were bought.
    EXPECT_EQ(StoreState()["offer"], 0);
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
    session->Advance(3.0);
    EXPECT_TRUE(StoreState()["offer"].is_null()) << "ended on time";
    // No booster is stored as -1, because 0 is the index of a real offer.
    EXPECT_EQ(Prefs().BoosterIndex(), -1);
    EXPECT_FALSE(Shown("UI/MainUI/SpeedStoreTimer"));
    EXPECT_FLOAT_EQ(Speed(), stored) << "the bees fly at their stored speed again, never 0";
}

TEST_F(SpeedBoosterScenarioTest, ASpeedUpgradeBoughtWhileItRunsOutlivesTheBooster) {
    Record().Cash = "10";
    Buy();
    ProcessManager::Instance->ChangeSpeed(0.5f);
    // Read after the upgrade, so both checks use the new base: if the level now stands at 1.5, the
    // bees fly at 3.0 until the booster ends and at 1.5 afterwards.
    const float stored = Prefs().SpeedLevel();
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
    session->Advance(125.0);
    EXPECT_TRUE(StoreState()["offer"].is_null());
    EXPECT_FLOAT_EQ(Speed(), stored);
}

TEST_F(SpeedBoosterScenarioTest, MinutesBoughtAgainOutliveARestartBeforeTheNextMinute) {
    Record().Cash = "20";
    const float stored = Prefs().SpeedLevel();
    Buy();
    // Only the message is closed. The store panel behind it stays open, so the second purchase
    // needs no tap on the opener.
    ASSERT_EQ(Tap(Message + "/CloseButton"), Message + "/CloseButton");
    ASSERT_EQ(Tap(Offer), Offer);
    EXPECT_EQ(Record().Cash, "0");
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored) << "the same factor once, however often bought";
    // Ten seconds and the restart stay within the first minute, so no minute has ended since the
    // purchase and the added ones must have been stored by the purchase itself.
    session->Advance(10.0);
    RestartIntoTheGame();
    EXPECT_EQ(StoreState()["minutes"], 3) << "four minutes bought, the first one running";
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
}

TEST_F(SpeedBoosterScenarioTest, TooLittleCashIsRefusedAndChangesNothing) {
    // One short of the price of 10, the closest whole amount that has to be refused.
    Record().Cash = "9";
    const float speed = Speed();
    Buy();
    EXPECT_EQ(Record().Cash, "9");
    EXPECT_EQ(Text(At(Message + "/Message")), "Don't have sufficient Balance!");
    EXPECT_TRUE(StoreState()["offer"].is_null());
    EXPECT_EQ(Speed(), speed);
}

// A device clock set back while the game was closed neither freezes the booster for the
// time it went back nor lengthens it.
TEST_F(SpeedBoosterScenarioTest, AClockSetBackNeitherFreezesNorExtendsTheBooster) {
    Record().Cash = "10";
    const float stored = Prefs().SpeedLevel();
    Buy();
    session->Advance(30.0);
    // From the game's view the purchase now lies in the future: time passed, taken as now minus
    // then, would be about 30 - 3600 = -3570 seconds, which must be neither waited out nor added
    // to what is left.
    session->MoveClock(-3600.0);
    RestartIntoTheGame();
    EXPECT_EQ(StoreState()["offer"], 0);
    EXPECT_FLOAT_EQ(Speed(), 2.0f * stored);
    // At most the full two minutes from the restart on.
    session->Advance(121.0);
    EXPECT_TRUE(StoreState()["offer"].is_null());
    EXPECT_FLOAT_EQ(Speed(), stored);
}

TEST_F(SpeedBoosterScenarioTest, TheSuperBeeBoostsTheFirstBeesForElevenSecondsAndAPaymentAddsTen) {
    ProcessManager& process = *ProcessManager::Instance;
    ASSERT_FALSE(process.TempBeeStore.empty());
    // The flag reads the other way round: BeeSpeedIncreaseCheck is false while a bee is boosted.
    auto boosted = [&] {
        return !process.TempBeeStore.front()->GetInChildren<BeeController>()->BeeSpeedIncreaseCheck;
    };
    process.SpeedIncreaseWatchAdFunction();
    EXPECT_TRUE(boosted());
    EXPECT_TRUE(Shown("UI/MainUI/SuperBeeTimer"));
    EXPECT_EQ(Text(At("UI/MainUI/SuperBeeTimer/Text")), "00 : 10");
    session->Advance(5.0);
    process.SpeedIncreaseWatchAdFunction();
    // Eleven seconds from the first payment and ten from the second make 21. At 5 + 15.5 = 20.5
    // seconds the boost must still hold, and a second later, at 21.5, it must be over.
    session->Advance(15.5);
    EXPECT_TRUE(boosted()) << "21 s after the first payment";
    session->Advance(1.0);
    EXPECT_FALSE(boosted());
    EXPECT_FALSE(Shown("UI/MainUI/SuperBeeTimer"));
    EXPECT_EQ(process.tempSpeedTimerValue, 0.0f);
}

TEST_F(SpeedBoosterScenarioTest, TheSingleBeeBoostHoldsOneBeeForItsSeconds) {
    ProcessManager& process = *ProcessManager::Instance;
    process.SpinWheelSpeedIncrease();
    // The call leaves the bee it chose in bcontroller, and the test watches that one bee from here
    // on.
    ASSERT_TRUE(process.bcontroller);
    EXPECT_FALSE(process.bcontroller->BeeSpeedIncreaseCheck);
    EXPECT_DOUBLE_EQ(GameState::Collect(GetWorld(), 0.0)["boosters"]["speed"]["singleSeconds"], 10.0);
    // Stops just before the ten seconds are up; the next step reaches 10.1 and must find the flag
    // set again.
    session->Advance(9.9);
    EXPECT_FALSE(process.bcontroller->BeeSpeedIncreaseCheck);
    session->Advance(0.2);
    EXPECT_TRUE(process.bcontroller->BeeSpeedIncreaseCheck);
}

// Each booster the store offers for an ad is paid once the ad is watched to the end.
TEST_F(SpeedBoosterScenarioTest, EachAdOfferOfTheStorePaysItsBoosterAfterAWatchedAd) {
    // The row names the offer's object in the store panel. Each offer shows its effect in a
    // different place, so each brings its own test for having been paid.
    struct Case {
        const char* row;
        std::function<bool(const nlohmann::ordered_json&)> paid;
    };
    const Case cases[] = {
        {"AdOffer", [](const nlohmann::ordered_json& b) { return b["speed"]["store"]["offer"] == 0; }},
        {"SuperBeeOffer", [](const nlohmann::ordered_json& b) { return b["speed"]["superSeconds"] > 0.0; }},
        {"HoneyOffer", [](const nlohmann::ordered_json& b) { return b["honey"]["seconds"] > 0.0; }},
    };
    const std::string adClose = "UI/AdScreen/CloseButton";
    // Which panels remain open after an ad can differ by offer, so a closed one is no failure. The
    // cross may show later than its panel, hence the wait.
    auto closeIfShown = [&](const std::string& panel) {
        if (!Shown(panel)) return;
        const std::string cross = panel + "/CloseButton";
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(cross); }, 3.0));
        EXPECT_EQ(Tap(cross), cross);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string button = "UI/SpeedStorePanel/" + std::string(c.row) + "/WatchAdButton";
        ASSERT_EQ(Tap(Opener), Opener);
        // The ad button may refuse taps at first, so the test waits until it is interactable.
        ASSERT_TRUE(session->AdvanceUntil([&] { return At(button)->Get<Button>()->interactable; }, 10.0));
        ASSERT_EQ(Tap(button), button);
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(adClose); }, 10.0));
        EXPECT_FALSE(c.paid(GameState::Collect(GetWorld(), 0.0)["boosters"])) << "paid before the ad ended";
        ASSERT_EQ(Tap(adClose), adClose);
        // The booster need not be paid within the tap that closes the ad, so two frames are played
        // before looking.
        session->StepFrames(2);
        EXPECT_TRUE(c.paid(GameState::Collect(GetWorld(), 0.0)["boosters"]));
        // The message lies over the store panel and goes first; both must be gone before the next
        // round can tap the opener.
        closeIfShown(Message);
        closeIfShown("UI/SpeedStorePanel");
    }
}

} // namespace buzz
