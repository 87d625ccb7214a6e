/*
 * Pins down how numbers turn into text and text back into numbers, mostly with tables of exact
 * expected strings. Writing rounds to a set count of digits, while reading must give the nearest
 * float or double, or an empty result for text that is no number. The last test runs both
 * directions against each other over many bit patterns. The decimal separator is state shared by
 * all tests in the process, so they run in a fixture that resets it.
 */
#include "platform/NumberFormat.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace buzz {
namespace {

// Puts the separator back whatever a test did.
class NumberFormatTest : public ::testing::Test {
  protected:
    // The separator is set by a static call, so a ',' left behind would turn "0.5" into "0,5" in
    // whichever test runs next. TearDown runs even when an ASSERT ends the test early.
    void TearDown() override { NumberFormat::SetDecimalSeparator('.'); }
};

// Compares floats by bit pattern, since == takes -0.0f and 0.0f as equal. The copy by memcpy
// avoids the undefined behaviour of reading a float through an integer pointer.
uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Exponent form starts at 1E+07 and below 0.0001. The literal 9999999.5f is already 10000000 when
// FloatText gets it, because floats of that size are 1 apart. Negative zero loses its sign.
TEST_F(NumberFormatTest, FloatTextRoundsTheExactValueToSevenDigits) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1 / 3.0f, "0.3333333"},
        {12345665.0f, "1.234567E+07"}, // exact tie, away from zero
        {12345678.0f, "1.234568E+07"},
        {12000000.0f, "1.2E+07"},
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {9999999.5f, "1E+07"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {0.00009f, "9E-05"},
        {0.000012345f, "1.2345E-05"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {0.5f, "0.5"},
        {3000.0f, "3000"},
        {30000.0f / 7.0f, "4285.714"},
        {-2.5f, "-2.5"},
        {1e-45f, "1.401298E-45"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::FloatText(c.value), c.text) << c.text;
}

TEST_F(NumberFormatTest, DeviceSeparatorIsUsedForWritingAndBothAreRead) {
    NumberFormat::SetDecimalSeparator(',');
    EXPECT_EQ(NumberFormat::FloatText(4285.714f), "4285,714");
    EXPECT_EQ(NumberFormat::FloatText(12345678.0f), "1,234568E+07");
    // The '.' in a pattern only marks where the decimals begin; the character written is the
    // current separator.
    EXPECT_EQ(NumberFormat::Pattern(1.5, "0.##"), "1,5");
    EXPECT_EQ(NumberFormat::Fixed(1.25, 1), "1,3");
    EXPECT_EQ(NumberFormat::ParseFloat("1,5"), 1.5f);
    EXPECT_EQ(NumberFormat::ParseFloat("1.5"), 1.5f);
}

TEST_F(NumberFormatTest, PatternRoundsFifteenDigitFormHalfAwayFromZero) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.125, "0.##", "1.13"},
        {1.005, "0.##", "1.01"}, // 1.00499999999999989... has 15-digit form 1.005
        {1.5, "0.##", "1.5"},
        {950, "0.##", "950"},
        {1.25, "0.##", "1.25"},
        {1.2345, "0.##", "1.23"},
        {1234.567 / 1000, "0.##", "1.23"},
        {999.999, "0.##", "1000"},
        {0, "0.##", "0"},
        {0.001, "0.##", "0"},
        {-0.001, "0.##", "0"},
        {-1.125, "0.##", "-1.13"},
        {2.5, "0", "3"},
        {1.5, "0.00", "1.50"},
        {0.5, "#.##", ".5"},
        {1e20, "0.##", "100000000000000000000"},
        {1.5, "Exceded", "Exceded"},
        {1.5, "x0.#", "x1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Pattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST_F(NumberFormatTest, FixedWritesExactlyTheGivenDecimals) {
    EXPECT_EQ(NumberFormat::Fixed(1.0, 1), "1.0");
    EXPECT_EQ(NumberFormat::Fixed(1.3f, 1), "1.3");
    EXPECT_EQ(NumberFormat::Fixed(1.25, 1), "1.3");
    EXPECT_EQ(NumberFormat::Fixed(3.0, 0), "3");
    EXPECT_EQ(NumberFormat::Fixed(2.5, 0), "3");
    // Rounds to zero, so no "-0.0" is shown.
    EXPECT_EQ(NumberFormat::Fixed(-0.04, 1), "0.0");
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<double>::infinity(), 1), "Infinity");
}

TEST_F(NumberFormatTest, ParsingRoundsCorrectlyAndRejectsNonNumbers) {
    EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(NumberFormat::ParseFloat(" 1.2E+07 "), 1.2e7f);
    EXPECT_EQ(NumberFormat::ParseFloat("-3"), -3.0f);
    EXPECT_EQ(NumberFormat::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(NumberFormat::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(NumberFormat::ParseFloat("1.401298E-45"), 1e-45f);
    // Just past halfway from the largest float (about 3.4028235e38) to 2^128, so it rounds up to
    // infinity. Too large or too small a float is still a number; only integers out of range are
    // refused.
    EXPECT_EQ(NumberFormat::ParseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberFormat::ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(*NumberFormat::ParseFloat("NaN")));
    // Exactly halfway between two floats goes to the even one; a digit past the middle up.
    EXPECT_EQ(BitsOf(*NumberFormat::ParseFloat("16777217")), BitsOf(16777216.0f));
    // Going through a double would drop the distant last 1, leave an exact tie and give 16777216,
    // so the parser has to take every digit into account.
    EXPECT_EQ(BitsOf(*NumberFormat::ParseFloat("16777217.000000000000000000000001")), BitsOf(16777218.0f));
    EXPECT_EQ(NumberFormat::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(NumberFormat::ParseDouble("2.2250738585072014e-308"), 2.2250738585072014e-308);
    EXPECT_EQ(NumberFormat::ParseDouble("4.9406564584124654e-324"), 4.9406564584124654e-324);
    EXPECT_EQ(NumberFormat::ParseDouble("1.7976931348623157e308"), 1.7976931348623157e308);
    // A number needs a digit before any exponent, a digit after the 'e', and nothing but spaces
    // around it.
    for (const char* bad : {"", " ", "abc", "1.2.3", "1e", "--1", "1x", ".", "e5"}) {
        EXPECT_FALSE(NumberFormat::ParseFloat(bad).has_value()) << bad;
    }
    EXPECT_EQ(NumberFormat::ParseInt("-42"), -42);
    EXPECT_EQ(NumberFormat::ParseInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would compare a wider type.
    EXPECT_EQ(NumberFormat::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_FALSE(NumberFormat::ParseInt("2147483648").has_value());
    EXPECT_FALSE(NumberFormat::ParseInt("1.5").has_value());
}

TEST_F(NumberFormatTest, FloatTextAtNineDigitsReadsBackBitForBit) {
    // FloatText keeps 7 digits; a 9-digit form of the exact value must round trip, which
    // checks the exact digit generation and the parser against each other.
    uint32_t bits = 0x00000001u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned overflow wraps by definition, and this step visits all 2^32 patterns before
        // repeating, so the 20000 values differ and are the same on every run.
        bits = bits * 1664525u + 1013904223u;
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = NumberFormat::FloatText(value);
        const float back = *NumberFormat::ParseFloat(text);
        // Within half a unit of the 7th digit, plus the float's own rounding when read back.
        const double magnitude = std::fabs(static_cast<double>(value));
        // The place value of the 7th digit: for 4285.714 the log10 floors to 3, so the unit is
        // 10^-3 and the text may be off by 0.0005.
        const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 6);
        EXPECT_LE(std::fabs(static_cast<double>(back) - value), 0.5 * unit + magnitude * 6e-8) << text;
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.8e", static_cast<double>(value));
        // "%.8e" writes nine significant digits, enough to tell any two floats apart, so here the
        // match must be exact.
        ASSERT_EQ(BitsOf(*NumberFormat::ParseFloat(exact)), BitsOf(value)) << exact;
    }
}

} // namespace
} // namespace buzz
