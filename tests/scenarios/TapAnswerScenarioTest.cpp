// Taps that cannot do what they ask are answered through the real scene: a dimmed buy
// button shakes and its row's own bubble says what is missing, then fades; a locked
// apiary says what unlocks it.
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Button.h"
#include "platform/LocalAdNetwork.h"
#include "platform/TextLabel.h"
#include "presentation/UpgradeTapAnswers.h"
#include "progression/CurrencyManager.h"
#include "services/AdScreenScript.h"

#include <string>

namespace buzz {

namespace {

// Taps buttons that cannot do what they ask and checks the three signs of an answer: the shake
// trigger on the button, the text in the "feedback" part of the collected state, and the bubble in
// the scene. That part maps the path of each showing bubble to its text and is null when none
// shows. Play starts a session, with changed content if a test needs it, and passes the loading
// panel before the first tap.
const std::string Rows = "UI/MainUI/UpgradePanel/";

/// The answer for a price the money falls short of.
std::string NeedMore(const std::string& price, const std::string& money) {
    // Expects the price to be above the money: 1200 with 300 gives "need 900 more".
    return "need " +
           CurrencyData::ConvertedCurrency(
               CurrencyData::Canonical(CurrencyData::SubtractMoney(price, money))) +
           " more";
}

} // namespace

class TapAnswerTest : public ScenarioTest {
  protected:
    // The tweak changes the game's content, so it has to be handed over at the start; left empty,
    // the content stays as it is.
    void Play(const std::function<void(GameContent&)>& tweak = {}) {
        Start(tweak);
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // past the loading panel
    }
    nlohmann::ordered_json Feedback() { return GameState::Collect(GetWorld(), 0.0)["feedback"]; }
    bool Shaken(const std::string& button) {
        return At(button)->Get<Animator>()->IsTriggerSet(AnimatorFlag::Animate);
    }
};

TEST_F(TapAnswerTest, ADimmedBuyButtonShakesAndItsRowSaysHowMuchMoneyIsMissing) {
    Play();
    const std::string buy = Rows + "Plant/BuyButton";
    ASSERT_FALSE(At(buy)->Get<Button>()->interactable);
    EXPECT_EQ(Tap(buy), buy);
    EXPECT_TRUE(Shaken(buy));
    // Compares the whole map, so a bubble on any other row would fail here too.
    EXPECT_EQ(Feedback(), nlohmann::ordered_json({{Rows + "Plant/Feedback", NeedMore("1200", Money())}}));
    EXPECT_EQ(At(Rows + "Plant/Price")->Get<TextLabel>()->text, "1.2 K") << "the price label keeps the price";
    EXPECT_FALSE(Shown(Rows + "Flower/Feedback"));

    // It stays a moment, fades and goes.
    session->Advance(1.0);
    EXPECT_TRUE(Shown(Rows + "Plant/Feedback"));
    // Together 2.2 s after the tap: the bubble still shows at 1.0 s and must be gone by now.
    session->Advance(1.2);
    EXPECT_FALSE(Shown(Rows + "Plant/Feedback"));
    EXPECT_TRUE(Feedback().is_null());
}

TEST_F(TapAnswerTest, TheMissingMoneyReadsAsThePriceLabelsShortForm) {
    Play();
    struct Case {
        std::string money;
        std::string price;
        std::string answer;
    };
    // The short form cuts and does not round: 1000000 less 1 is 999999, which reads 999.9 K. The
    // last case leaves 987530864211, which reads 987.5 B.
    const std::vector<Case> cases = {
        {"300", "1200", "need 900 more"},
        {"2499", "2500", "need 1 more"},
        {"1", "1000000", "need 999.9 K more"},
        {"0", "1500000000", "need 1.5 B more"},
        {"123456789", "987654321000", "need 987.5 B more"},
    };
    const std::string buy = Rows + "Plant/BuyButton";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price + " with " + c.money);
        Record().currencyValue = c.money;
        Record().PlantPrice[0] = c.price;
        // Money and price were written straight into the record, so the buttons must be told to
        // look at them again.
        CurrencyManager::Instance->CheckBtnStatus();
        ASSERT_FALSE(At(buy)->Get<Button>()->interactable);
        Tap(buy);
        EXPECT_EQ(Feedback()[Rows + "Plant/Feedback"], c.answer);
    }
}

TEST_F(TapAnswerTest, EveryDimmedButtonOfARowAnswersWithWhatTheRowLacks) {
    struct Case {
        const char* name;
        std::function<void(GameContent&)> tweak;
        std::function<void()> before;
        std::string button;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"the plant icon buys too", {}, {}, "Plant/MainButton", "Plant"},
        {"the watch-ad button pays the same price", {}, {}, "Flower/WatchAdButton", "Flower"},
        {"a speed at its cap",
         [](GameContent& content) { content.modes[0].speedMaxLevel = 1.0f; },
         {},
         "Speed/BuyButton",
         "Already at MAX"},
        {"a bee with no room among the flowers",
         [](GameContent& content) { content.modes[0].hiveCount = 12; },
         [this] {
             // Money for far more than four hires, so that the lack of room and not the price dims
             // the button.
             CurrencyManager::Instance->AddMoney("100000000");
             for (int i = 0; i < 4; ++i) // the fourth hire only hints and dims the button
                 Tap(Rows + "Hiring/BuyButton");
         },
         "Hiring/BuyButton", "Buy flowers first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs its own session, because its tweak must be in place before the game
        // starts.
        Play(c.tweak);
        if (c.before) c.before();
        const std::string button = Rows + c.button;
        ASSERT_FALSE(At(button)->Get<Button>()->interactable);
        std::string answer = c.answer;
        // "Plant" and "Flower" mark a price answer, worked out only here because it depends on the
        // money the running game holds.
        if (answer == "Plant" || answer == "Flower") {
            const std::string price = answer == "Plant" ? "1200" : "800";
            answer = "need " + CurrencyData::ConvertedCurrency(CurrencyData::SubtractMoney(price, Money())) +
                     " more";
        }
        // Cutting at the last slash turns ".../Plant/MainButton" into ".../Plant": all buttons of
        // a row share its one bubble.
        const std::string row = button.substr(0, button.rfind('/'));
        Tap(button);
        EXPECT_TRUE(Shaken(button));
        EXPECT_EQ(Feedback()[row + "/Feedback"], answer);
        session.reset();
    }
}

TEST_F(TapAnswerTest, AWatchAdButtonThatLacksOnlyAnAdSaysSo) {
    Start();
    // Set before the game is entered, so that no ad can be loaded at the full rate first.
    LocalAds()->Settings().fillRate = 0.0; // no load ever brings an ad
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000");
    const std::string ad = Rows + "Plant/WatchAdButton";
    // A live buy button shows that the price is covered, which leaves the ad as the only thing
    // missing.
    ASSERT_TRUE(At(Rows + "Plant/BuyButton")->Get<Button>()->interactable) << "the row lacks nothing";
    ASSERT_FALSE(At(ad)->Get<Button>()->interactable);
    Tap(ad);
    EXPECT_TRUE(Shaken(ad));
    EXPECT_EQ(Feedback(), nlohmann::ordered_json({{Rows + "Plant/Feedback", UpgradeTapAnswers::NoAdReady}}));
    // A fresh game already stands at plant level 2, so 2 means unchanged.
    EXPECT_EQ(Prefs().PlantLevel(), 2) << "nothing is bought";
}

TEST_F(TapAnswerTest, ATapThatBuysGivesNoAnswer) {
    Play();
    const std::string hire = Rows + "Hiring/BuyButton";
    ASSERT_TRUE(At(hire)->Get<Button>()->interactable);
    Tap(hire);
    EXPECT_EQ(Prefs().BeeCount(), 2);
    // The buy went through, so neither the shake nor a bubble may follow.
    EXPECT_FALSE(Shaken(hire));
    EXPECT_TRUE(Feedback().is_null());
}

TEST_F(TapAnswerTest, ALockedApiarySaysWhatUnlocksItAndStaysClosed) {
    Play();
    ASSERT_EQ(Tap("UI/MainUI/ModesButton"), "UI/MainUI/ModesButton");
    const std::string cards = "UI/ModeSelectScreen/Content/ModeButton";
    const std::vector<GameContent::Mode> modes = ShippedContent().modes;
    // Starts at 1 because the first apiary is open. Each card names the apiary before it: card 1
    // asks for modes[0].
    for (size_t i = 1; i < modes.size(); ++i) {
        const std::string card = cards + "[" + std::to_string(i) + "]";
        EXPECT_EQ(Tap(card), card);
        EXPECT_TRUE(Shaken(card));
        EXPECT_EQ(Feedback()[card + "/Feedback"], "Finish " + modes[i - 1].name + " to unlock");
    }
    // Leaves time for a wrongly started load to show itself before the scene and mode are checked.
    session->Advance(1.5);
    EXPECT_EQ(Scene(), GamePlayScene::Name);
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    EXPECT_FALSE(Shown("UI/ModeLoadingPanel"));
    // The open apiary loads and has nothing to answer.
    Tap(cards + "[0]");
    EXPECT_FALSE(Shown(cards + "[0]/Feedback"));
}

} // namespace buzz
