// The booster clock's minute countdown on the device clock: stored minutes, the time
// since the clock's moment counted off at a start, and a clock set back counting as none.
#include "ScenarioFixture.h"

#include "boosters/Counnter.h"
#include "boosters/LifeTimerCounter.h"
#include "platform/TextLabel.h"

namespace buzz {

class BoosterClockScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
    }
    /// A countdown made in the running scene, its text a label of its own.
    LifeTimerCounter& Countdown() {
        SceneObject& object = GetWorld().Create("Countdown");
        TextLabel& text = GetWorld().Create("Text", &object).Add<TextLabel>();
        LifeTimerCounter& countdown = object.Add<LifeTimerCounter>();
        countdown.timerText = &text;
        session->StepFrames(1);
        return countdown;
    }
    static std::string Text(const LifeTimerCounter& countdown) { return countdown.timerText->text; }
};

TEST_F(BoosterClockScenarioTest, TheClockKeepsItsMomentPerModeOnTheDeviceClock) {
    Counnter& clock = *Counnter::instance;
    EXPECT_EQ(clock.savelocation, "lastsavedate1" + std::to_string(ProcessManager::CurrentMode));
    clock.savedate();
    session->Advance(5.0);
    EXPECT_NEAR(clock.checkdate(), 5.0f, 0.05f);
    session->MoveClock(-60.0);
    EXPECT_NEAR(clock.checkdate(), -55.0f, 0.05f) << "a clock set back reads as negative seconds";
}

TEST_F(BoosterClockScenarioTest, AMinuteCountdownShowsItsMinutesAndHidesWhenTheLastOnePasses) {
    LifeTimerCounter& countdown = Countdown();
    countdown.TimerStart(2);
    session->StepFrames(1);
    EXPECT_EQ(Text(countdown), "01:59");
    EXPECT_EQ(Application::Current()->Preferences().GetInt("mint"), 1);
    session->Advance(60.5);
    EXPECT_EQ(Text(countdown), "00:59");
    EXPECT_TRUE(countdown.timerText->Object().ActiveSelf());
    session->Advance(60.0);
    EXPECT_FALSE(countdown.timerText->Object().ActiveSelf());
}

TEST_F(BoosterClockScenarioTest, ARestartCountsOffTheTimeAwayAndAClockSetBackCountsNone) {
    struct Case {
        double clockJump;
        const char* shownAfterRestart;
    };
    // 150 s away from a 5-minute countdown leaves 2:30; a clock set back leaves it as it was.
    const Case cases[] = {{150.0, "02:29"}, {-3600.0, "04:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockJump);
        Countdown().TimerStart(5);
        session->MoveClock(c.clockJump);
        ASSERT_TRUE(session->Restart());
        ASSERT_TRUE(EnterGame());
        LifeTimerCounter& countdown = Countdown();
        session->StepFrames(5); // a missed minute is counted off each frame
        EXPECT_EQ(Text(countdown).substr(0, 4), std::string(c.shownAfterRestart).substr(0, 4));
    }
}

} // namespace buzz
