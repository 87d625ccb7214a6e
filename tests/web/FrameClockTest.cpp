#include "app/web/FrameClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace buzz {
namespace {

TEST(FrameClockTest, StepsFollowTheFrameTimesAndAreCappedAfterAPause) {
    FrameClock clock;
    EXPECT_DOUBLE_EQ(clock.Tick(1000.0), FrameClock::FirstStep);
    EXPECT_NEAR(clock.Tick(1016.0), 0.016, 1e-12);
    // A tab hidden for an hour: one capped step, then normal steps again.
    EXPECT_DOUBLE_EQ(clock.Tick(1016.0 + 3600e3), FrameClock::MaxStep);
    EXPECT_NEAR(clock.Tick(1016.0 + 3600e3 + 20.0), 0.020, 1e-12);
}

TEST(FrameClockTest, ABackwardOrBrokenTimeGivesNoStep) {
    FrameClock clock;
    clock.Tick(5000.0);
    EXPECT_EQ(clock.Tick(4000.0), 0.0);
    EXPECT_NEAR(clock.Tick(4010.0), 0.010, 1e-12);
    EXPECT_EQ(clock.Tick(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_NEAR(clock.Tick(4020.0), 0.010, 1e-12);
}

} // namespace
} // namespace buzz
