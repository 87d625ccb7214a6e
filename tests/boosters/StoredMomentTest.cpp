// Moments kept in the preference store: the 64-bit local form written as decimal text,
// read back in the reader's zone, and the seconds since one on a device clock.
#include "platform/StoredMoment.h"
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

namespace buzz {

namespace {
// 2024-03-01 09:00:00 UTC.
constexpr int64_t March2024 = 638'448'804'000'000'000;
} // namespace

// Writes a moment in one zone and reads it in another. The instant must survive while the offset
// becomes the reader's, so the comparison is made in UTC ticks.
TEST(StoredMomentTest, AStoredMomentReadsBackAsTheSameInstantInTheReadersZone) {
    struct Case {
        int writerOffset, readerOffset;
    };
    // In the last case the two clocks differ by seven hours, which would show up in the seconds if
    // local times were subtracted.
    const Case cases[] = {{0, 0}, {3600, 3600}, {-5 * 3600, 2 * 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writerOffset);
        MemoryPreferenceStore store;
        // The odd ticks are a fraction of a second, 0.1234567 s, and prove that the text keeps
        // full precision.
        const DateTime written = DateTime::LocalFromUtcTicks(March2024 + 1234567, c.writerOffset);
        StoredMoment::Store(store, "lastsavedate10", written);
        const std::string text = store.GetString("lastsavedate10");
        // The text is a signed 64-bit number, so a set top bit shows as a minus sign.
        EXPECT_EQ(text.front(), '-') << "bit 63 marks a local time";
        EXPECT_EQ(std::to_string(written.ToBinary()), text);
        const DateTime now =
            DateTime::LocalFromUtcTicks(March2024 + 10 * DateTime::TicksPerSecond, c.readerOffset);
        const DateTime read = StoredMoment::Read(store, "lastsavedate10", now);
        EXPECT_EQ(read.UtcTicks(), written.UtcTicks());
        EXPECT_TRUE(read.IsLocal());
        EXPECT_EQ(read.OffsetSeconds(), c.readerOffset);
        EXPECT_NEAR(StoredMoment::SecondsSince(store, "lastsavedate10", now), 10.0 - 0.1234567, 1e-6);
    }
}

TEST(StoredMomentTest, AnAbsentOrBrokenMomentIsTheFirstTickOfYearOne) {
    const DateTime now = DateTime::LocalFromUtcTicks(March2024, 0);
    // The cast gives the list one element type, as a bare nullptr would not match the strings. The
    // last text is a number too large for 64 bits.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "soon", "99999999999999999999"}) {
        SCOPED_TRACE(stored ? stored : "(absent)");
        MemoryPreferenceStore store;
        if (stored) store.SetString("lastsavedate10", stored);
        const DateTime read = StoredMoment::Read(store, "lastsavedate10", now);
        // The fallback is tick 1, not 0. Read alone cannot tell it from a stored moment, which is
        // what Find is for.
        EXPECT_EQ(read.UtcTicks(), 1);
        EXPECT_EQ(read.Year(), 1);
        EXPECT_FALSE(StoredMoment::Find(store, "lastsavedate10", now)) << "found only when one is stored";
    }
    MemoryPreferenceStore store;
    StoredMoment::Store(store, "lastsavedate10", now);
    // Has to hold before the result is dereferenced below.
    ASSERT_TRUE(StoredMoment::Find(store, "lastsavedate10", now));
    EXPECT_EQ(StoredMoment::Find(store, "lastsavedate10", now)->UtcTicks(), now.UtcTicks());
}

TEST(StoredMomentTest, AClockSetBackGivesNegativeSeconds) {
    MemoryPreferenceStore store;
    StoredMoment::Store(store, "key", DateTime::LocalFromUtcTicks(March2024, 0));
    const DateTime hourEarlier = DateTime::LocalFromUtcTicks(March2024 - 3600 * DateTime::TicksPerSecond, 0);
    // The difference is not cut off at zero, so a caller has to expect negative values.
    EXPECT_DOUBLE_EQ(StoredMoment::SecondsSince(store, "key", hourEarlier), -3600.0);
}

} // namespace buzz
