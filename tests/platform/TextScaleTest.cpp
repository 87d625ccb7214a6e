/*
 * Checks the height at which enlarged text is drawn in a limited box, and how its lines are
 * counted.
 */
#include "platform/TextScale.h"

#include <gtest/gtest.h>

namespace buzz {

TEST(TextScaleTest, LargerTextGrowsAsFarAsItsBoxTakesAndNeverShrinks) {
    struct Case {
        const char* what;
        float height, scale, box;
        size_t lines;
        float drawn;
    };
    const Case cases[] = {
        {"no scale", 40.0f, 1.0f, 10.0f, 1, 40.0f},
        {"room for all of it", 40.0f, 1.25f, 100.0f, 1, 50.0f},
        {"a box only a little taller", 40.0f, 1.25f, 45.0f, 1, 45.0f},
        {"a box already too small", 40.0f, 1.25f, 30.0f, 1, 40.0f},
        {"two lines need their step", 40.0f, 1.25f, 107.5f, 2, 50.0f},
        {"two lines in a tight box", 40.0f, 1.25f, 96.75f, 2, 45.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScaledTextHeight(c.height, c.scale, c.box, c.lines), c.drawn) << c.what;
}

TEST(TextScaleTest, CountsLines) {
    EXPECT_EQ(LineCount(""), 1u);
    EXPECT_EQ(LineCount("ON"), 1u);
    EXPECT_EQ(LineCount("LARGER TEXT\nON"), 2u);
}

} // namespace buzz
