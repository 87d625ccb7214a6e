// The stopwatch played in a world with a fixed step.
#include "money/TimeManager.h"
#include "MoneyFixture.h"

namespace buzz {
namespace {

class TimeManagerTest : public testing::MoneyTest {
  protected:
    static constexpr double Step = 0.25; // exact in binary, so the elapsed times are too
    TimeManager& timer = app.GetWorld().Create("Stopwatch").Add<TimeManager>();
    // The cast drops any remainder, so pass whole multiples of Step: 61.25 runs 245 steps, while
    // 0.3 would run only one.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i)
            app.GetWorld().Step(Step);
    }
    std::vector<std::string> Texts() const {
        return {timer.minuteText, timer.secondsText, timer.miliSecondsText};
    }
    using Texts3 = std::vector<std::string>;
};

TEST_F(TimeManagerTest, ShowsMinutesSecondsAndHundredths) {
    Seconds(Step);
    EXPECT_EQ(TimeManager::Instance, &timer);
    EXPECT_EQ(Texts(), (Texts3{"00", "00", "00"}));
    timer.TimerStart();
    Seconds(61.25);
    EXPECT_EQ(Texts(), (Texts3{"01", "01", "25"}));
    // The texts follow the total since the start, not this call: 61.25 plus 588.75 is 650 seconds,
    // ten minutes and fifty.
    Seconds(650 - 61.25);
    EXPECT_EQ(Texts(), (Texts3{"10", "50", "00"}));
}

TEST_F(TimeManagerTest, StopHoldsTheTextsAndStartContinues) {
    Seconds(Step);
    timer.TimerStart();
    Seconds(10);
    timer.TimerStop();
    Seconds(30);
    EXPECT_EQ(Texts(), (Texts3{"00", "10", "00"}));
    timer.TimerReset();
    EXPECT_EQ(Texts(), (Texts3{"00", "00", "00"}));
    timer.TimerStart();
    Seconds(5);
    // The reset zeroed the texts but not the time behind them: the 10 seconds counted before the
    // stop and these 5 give 15, and the 30 stopped seconds stay out.
    EXPECT_EQ(Texts(), (Texts3{"00", "15", "00"}));
}

} // namespace
} // namespace buzz
