// The time away as the offline panel says it: days and hours, hours and minutes, or
// minutes, always rounded down to the minute.
#include "boosters/AwaySummary.h"

#include <gtest/gtest.h>

#include <limits>

namespace buzz {

TEST(AwaySummaryTest, SaysTheTimeAwayInItsTwoLargestUnits) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {3 * 3600 + 12 * 60 + 59, "3 h 12 min"},
        {3600, "1 h 0 min"},
        {3599, "59 min"},
        {59, "0 min"},
        {-500, "0 min"},
        {26 * 3600 + 30 * 60, "1 d 2 h"},
        {std::numeric_limits<double>::quiet_NaN(), "0 min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwaySummary::Text(c.seconds), c.text) << c.seconds;
}

} // namespace buzz
