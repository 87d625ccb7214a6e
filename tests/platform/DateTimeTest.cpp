/*
 * Checks how moments are stored, shown and subtracted. The UTC ticks identify the instant, and an
 * offset in seconds only shapes the calendar fields such as the hour. One fixed noon in UTC feeds
 * the tests that need a known moment, so their expected values can be worked out by hand. Only the
 * last test reads the real clock.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

// 2024-03-10 12:00:00 UTC.
constexpr int64_t NoonTicks = DateTime::UnixEpochTicks + 1'710'072'000LL * DateTime::TicksPerSecond;

TEST(DateTimeTest, BinaryFormMarksLocalTimesAndKeepsTheUtcInstant) {
    const DateTime moment = DateTime::LocalFromUtcTicks(NoonTicks, 3600);
    const int64_t binary = moment.ToBinary();
    EXPECT_LT(binary, 0); // bit 63 set
    // The mask drops bits 62 and 63, and what remains is the plain UTC tick count. The offset of
    // 3600 is therefore not part of the stored number.
    EXPECT_EQ(static_cast<uint64_t>(binary) & ((uint64_t{1} << 62) - 1), static_cast<uint64_t>(NoonTicks));
    const std::optional<DateTime> read = DateTime::ParseBinary(moment.ToBinaryText(), -18000);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->IsLocal());
    EXPECT_EQ(read->UtcTicks(), NoonTicks);
    // Shown in the reader's zone: 07:00 at UTC-5.
    EXPECT_EQ(read->Hour(), 7);
    // Written at UTC+1 and read at UTC-5, the moment still gives the same number, so a save can
    // move between zones unchanged.
    EXPECT_EQ(read->ToBinary(), binary);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 3);
    EXPECT_EQ(moment.Day(), 10);
    // Noon UTC plus the 3600 seconds of offset is 13:00.
    EXPECT_EQ(moment.Hour(), 13);
    EXPECT_EQ(moment.Minute(), 0);
}

TEST(DateTimeTest, TheTextOneIsTheFirstTickOfYearOne) {
    const std::optional<DateTime> first = DateTime::ParseBinary("1");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->IsLocal());
    EXPECT_EQ(first->UtcTicks(), 1);
    EXPECT_EQ(first->Year(), 1);
    EXPECT_EQ(first->Month(), 1);
    EXPECT_EQ(first->Day(), 1);
    const DateTime now = DateTime::LocalFromUtcTicks(NoonTicks, 0);
    EXPECT_GT((now - *first).TotalSeconds(), 6.3e10); // two thousand years away
}

TEST(DateTimeTest, BadTextsAreNotMoments) {
    // Covers empty text, letters, digits with a tail, a fraction, a number too big for 64 bits and
    // a lone sign.
    for (const char* text : {"", "abc", "12x", "1.5", "99999999999999999999", "-", "3155378976000000000"}) {
        EXPECT_FALSE(DateTime::ParseBinary(text).has_value()) << text;
    }
}

TEST(DateTimeTest, DifferencesAreUtcSecondsEvenAcrossAZoneChange) {
    const DateTime before = DateTime::LocalFromUtcTicks(NoonTicks, 3600);
    // Two hours later, after the clocks went forward an hour.
    const DateTime after = DateTime::LocalFromUtcTicks(NoonTicks + 7200 * DateTime::TicksPerSecond, 7200);
    // The wall clocks read 13:00 and 16:00, three hours apart, but only two hours passed.
    // Subtracting local times would give the wrong answer.
    const TimeSpan away = after - before;
    EXPECT_DOUBLE_EQ(away.TotalSeconds(), 7200.0);
    EXPECT_DOUBLE_EQ(away.TotalMinutes(), 120.0);
    EXPECT_DOUBLE_EQ(away.TotalHours(), 2.0);
    EXPECT_LT((before - after).TotalSeconds(), 0.0);
    // 90061.5 is 86400 + 3600 + 60 + 1.5, so each part is 1 and Seconds() leaves out the half.
    const TimeSpan span = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
}

TEST(DateTimeTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(DateTime::LocalFromUtcTicks(NoonTicks, 0));
    const DateTime start = clock.Now();
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(3599.0);
    EXPECT_DOUBLE_EQ((clock.Now() - start).TotalSeconds(), 3599.0);
    clock.Advance(-7200.0); // the device clock set back
    // 3599 - 7200 = -3601: a span goes negative when the clock falls behind its start.
    EXPECT_DOUBLE_EQ((clock.Now() - start).TotalSeconds(), -3601.0);
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
}

TEST(DateTimeTest, SystemClockGivesALocalTimeOfThisCentury) {
    const DateTime now = SystemClock().Now();
    EXPECT_TRUE(now.IsLocal());
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LT(now.Year(), 2200);
    const std::optional<DateTime> back = DateTime::ParseBinary(now.ToBinaryText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->UtcTicks(), now.UtcTicks());
}

} // namespace
} // namespace buzz
