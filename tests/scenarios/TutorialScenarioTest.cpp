// The first-time tutorial: a fresh start shows it over the game once the loading panel
// has gone, each step types its own text, and leaving the last step stores it as played,
// so a restart shows the game straight away; a start that left it half-way shows it again
// from its first step. The bot reads it through by its buttons.
#include "ScenarioFixture.h"

#include "harness/GameBot.h"
#include "harness/GameState.h"
#include "platform/TextLabel.h"
#include "presentation/TutorialScript.h"
#include "progression/CurrencyManager.h"

#include <string>

namespace buzz {

// Follows the tutorial from a fresh start, through its steps, to the stored mark that it was
// played. SetUp enters the game but leaves the loading panel up, because one test watches what
// happens under it; tests that tap first advance 7.5 s. What shows is read from the collected
// state and the labels, while Played asks the preference store. The waits are built from the
// script's own timing constants, so the checks move with them.
class TutorialTest : public ScenarioTest {
  protected:
    void SetUp() override {
        // Must come before Start, which begins the session with it.
        tutorialDone = false;
        Start();
        ASSERT_TRUE(EnterGame());
    }

    nlohmann::ordered_json Tutorial() { return GameState::Collect(GetWorld(), 0.0)["tutorial"]; }
    std::string Description() { return At("UI/TutorialPanel/Description")->Get<TextLabel>()->text; }
    // Steps count from zero here, while the step label shows them from one.
    static std::string StepButton(int step) {
        return "UI/TutorialPanel/Step[" + std::to_string(step) + "]/NextButton";
    }
    // Looked up on each call, because a restart builds a new scene and a kept reference would
    // point into the old one.
    TutorialScript& Script() { return *GetWorld().FindComponents<TutorialScript>().front(); }
    bool Played() { return TutorialScript::Played(session->App().Preferences()); }
    size_t Steps() { return Script().Tutorial.size(); }
};

TEST_F(TutorialTest, TheShippedStepsTeachTheGameOneTextEach) {
    ASSERT_EQ(Steps(), 4u);
    EXPECT_EQ(Script().textArray.size(), Steps());
    for (const std::string& text : Script().textArray)
        EXPECT_FALSE(text.empty());
}

TEST_F(TutorialTest, TypingWaitsForTheLoadingPanelThenTypesTheStepsTextLetterByLetter) {
    EXPECT_EQ(Tutorial(), (nlohmann::ordered_json{{"shown", true}, {"step", 0}}));
    EXPECT_TRUE(Shown(StepButton(0)));
    EXPECT_TRUE(Shown("UI/GameLoadingPanel"));
    const std::string text = Script().textArray[0];
    // Far longer than the Part's own 5 s wait: nothing is typed under the loading panel.
    session->Advance(6.5);
    ASSERT_TRUE(Shown("UI/GameLoadingPanel"));
    EXPECT_EQ(Description(), "");
    ASSERT_TRUE(session->AdvanceUntil([&] { return !Shown("UI/GameLoadingPanel"); }, 2.0));
    // Stops 0.1 s short of the first letter; the next advance makes up that tenth and adds five
    // letters' time.
    session->Advance(TutorialScript::BeforeTyping - 0.1);
    EXPECT_EQ(Description(), "");
    session->Advance(0.1 + TutorialScript::LetterSeconds * 5);
    // About five letters are due; 4 to 7 are accepted because frames do not fall exactly on the
    // letter times.
    EXPECT_GE(Description().size(), 4u);
    EXPECT_LT(Description().size(), 8u);
    // Finding the typed part at position 0 means it is a prefix of the full text.
    EXPECT_EQ(text.rfind(Description(), 0), 0u) << "the text is typed from its start";
    session->Advance(TutorialScript::LetterSeconds * static_cast<double>(text.size()) + 1.0);
    EXPECT_EQ(Description(), text);
}

TEST_F(TutorialTest, EachStepStartsItsOwnTextOverAndTheLastStoresThePlay) {
    session->Advance(7.5);
    for (size_t step = 0; step < Steps(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Shown(StepButton(static_cast<int>(step))));
        EXPECT_EQ(Tutorial()["step"], step);
        EXPECT_EQ(At("UI/TutorialPanel/StepLabel")->Get<TextLabel>()->text,
                  std::to_string(step + 1) + " / " + std::to_string(Steps()));
        session->Advance(1.5); // part of the text typed
        EXPECT_FALSE(Description().empty());
        EXPECT_EQ(Tap(StepButton(static_cast<int>(step))), StepButton(static_cast<int>(step)));
        EXPECT_FALSE(Shown(StepButton(static_cast<int>(step))));
        EXPECT_EQ(Description(), "");
        // Stops 0.1 s before the pause ends, and the 0.2 s further on lands just after it. This
        // pins down that even the last step is stored as played only once its pause is over.
        session->Advance(TutorialScript::BetweenSteps - 0.1);
        EXPECT_TRUE(Shown("UI/TutorialPanel")) << "two seconds of nothing between steps";
        EXPECT_FALSE(Played());
        session->Advance(0.2);
        // The last step has no text after it, and textArray[step + 1] would be past the end.
        if (step + 1 < Steps()) {
            EXPECT_EQ(Description(), "") << "the next step types its own text from the start";
            session->Advance(TutorialScript::BeforeTyping + 0.2);
            EXPECT_EQ(Script().textArray[step + 1].rfind(Description(), 0), 0u);
        }
    }
    EXPECT_EQ(Tutorial()["shown"], false);
    EXPECT_TRUE(Played());
    // The mark must have been saved, not only set, for the restart below to find it.
    EXPECT_EQ(session->App().Preferences().SaveCount() > 0, true);

    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Tutorial()["shown"], false);
    EXPECT_FALSE(Shown("UI/TutorialPanel"));
}

TEST_F(TutorialTest, AStartThatLeftItHalfWayShowsItAgainFromTheFirstStep) {
    session->Advance(7.5);
    Tap(StepButton(0));
    session->Advance(TutorialScript::BetweenSteps + 0.1);
    // Makes sure the second step was really reached, so that step 0 after the restart means
    // starting over.
    ASSERT_EQ(Tutorial()["step"], 1);
    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(EnterGame());
    EXPECT_EQ(Tutorial(), (nlohmann::ordered_json{{"shown", true}, {"step", 0}}));
    EXPECT_TRUE(Shown(StepButton(0)));
    EXPECT_FALSE(Shown(StepButton(1)));
}

TEST_F(TutorialTest, ItTakesTheTapsMeantForTheGameBelowWhileItShows) {
    session->Advance(7.5);
    // With the hire affordable, only the tutorial panel can be what keeps the tap from buying.
    CurrencyManager::Instance->AddMoney("100000");
    const std::string hire = "UI/MainUI/UpgradePanel/Hiring/BuyButton";
    // The returned path names what took the tap: the panel, not the button beneath it.
    EXPECT_EQ(Tap(hire), "UI/TutorialPanel");
    EXPECT_EQ(Prefs().BeeCount(), 1);
}

TEST_F(TutorialTest, TheBotReadsItThroughByItsButtonsAndThenPlays) {
    GameBot bot(*session);
    const bool done = session->AdvanceUntil(
        [&] {
            // Each check of the condition is one turn of the bot: it acts, then the game plays for
            // its decision time.
            bot.Act();
            session->Advance(bot.decisionSeconds);
            return !Script().Showing();
        },
        60.0);
    ASSERT_TRUE(done);
    EXPECT_TRUE(Played());
    // Counted after the tutorial, so only a later hire counts. Any one of a speed level, an
    // earning level or a bee is enough.
    const int bees = Prefs().BeeCount();
    EXPECT_TRUE(session->AdvanceUntil(
        [&] {
            bot.Act();
            session->Advance(bot.decisionSeconds);
            return Prefs().SpeedLevel() > 1.0f || Prefs().EarningLevel() > 1 || Prefs().BeeCount() > bees;
        },
        120.0))
        << "the bot buys upgrades once the tutorial is over";
}

} // namespace buzz
