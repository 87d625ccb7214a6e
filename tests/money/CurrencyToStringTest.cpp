// The floating-point short form of the earning pop-ups.
#include "money/ShortAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace buzz {
namespace {

TEST(CurrencyToString, Table) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {950, "950"},
        {999.994, "999.99"},
        {1250, "1.25K"},
        {1234.5, "1.23K"},
        {1500, "1.5K"},
        {1234567, "1.23M"},
        {999999, "1000K"}, // rounding comes after the division
        {2e9, "2B"},
        {4.5e12, "4.5T"},
        {7.891e15, "7.89Q"},
        {9.99e17, "999Q"},
        {1e18, "Exceded"},
        {1e300, "Exceded"},
        {std::numeric_limits<double>::infinity(), "Exceded"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShortAmount::CurrencyToString(value), text) << value;
}

} // namespace
} // namespace buzz
