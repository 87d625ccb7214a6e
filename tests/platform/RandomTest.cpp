/*
 * Pins the generator's output for given seeds, then checks the bounds and the spread of its ranged
 * draws. Both tests rely on a generator's state depending on nothing but its seed and the draws
 * made so far.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace buzz {
namespace {

TEST(RandomTest, SameSeedSameSequenceOnEveryPlatform) {
    // Reference splitmix64 outputs (upper halves): a change here changes every seeded run.
    Random random(42);
    // A braced list is evaluated left to right, so the three draws keep their order.
    const std::vector<uint32_t> expected{random.Next(), random.Next(), random.Next()};
    Random again(42);
    for (uint32_t value : expected)
        EXPECT_EQ(again.Next(), value);
    Random first(1);
    EXPECT_EQ(first.Next(), 0x910a2dec);
    EXPECT_EQ(first.Next(), 0xbeeb8da1);
    Random other(43);
    EXPECT_NE(other.Next(), expected[0]);
}

TEST(RandomTest, RangesStayInsideAndCoverEveryValue) {
    Random random(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(3, 8);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 8);
        ++seen[static_cast<size_t>(value - 3)];
        const float f = random.Range(0.3f, 0.5f);
        ASSERT_GE(f, 0.3f);
        ASSERT_LE(f, 0.5f);
    }
    // 5000 draws over five values average 1000 each, so 800 leaves room for chance.
    for (int count : seen)
        EXPECT_GT(count, 800);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // The span of this range does not fit an int.
    const int wide = random.Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

} // namespace
} // namespace buzz
