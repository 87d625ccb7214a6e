// The report's charts: log-scale ticks that cover the values, short numbers, text made
// safe, and no point drawn off the plot when a value is 0 (money before the first sale).
#include "harness/SvgChart.h"

#include <gtest/gtest.h>

#include <regex>

namespace buzz {

namespace {

// The low end goes down to a power of ten and the high end up, so 300 to 45000 gives 100 to
// 100000. Exact powers stay as they are, but a single value still gets two ticks to span an axis.
// Zero has no logarithm, and it yields no ticks, as does a reversed range.
TEST(SvgChartTest, LogTicksCoverTheValuesInPowersOfTen) {
    const struct {
        double low, high;
        std::vector<double> ticks;
    } cases[] = {
        {300.0, 45000.0, {100.0, 1e3, 1e4, 1e5}},
        {1000.0, 1000.0, {1e3, 1e4}},
        {1.0, 10.0, {1.0, 10.0}},
        {0.5, 2.0, {0.1, 1.0, 10.0}},
        {0.0, 10.0, {}},
        {10.0, 1.0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = SvgChart::LogTicks(c.low, c.high);
        // The sizes must match before the loop, which indexes both lists.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << ".." << c.high;
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]) << c.low << ".." << c.high;
    }
}

// The unit is settled after rounding: 999.4 stays 999, but 999.6 rounds to 1000 and becomes 1K. A
// decimal of zero is dropped.
TEST(SvgChartTest, ShortNumbersKeepThreeDigitsAtMost) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},         {950.0, "950"},  {999.4, "999"},  {999.6, "1K"}, {1200.0, "1.2K"},
        {12345.0, "12.3K"}, {340e6, "340M"}, {2.5e9, "2.5B"}, {7e12, "7T"},  {-1500.0, "-1.5K"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SvgChart::Short(value), text) << value;
}

// Halves such as 2.5 go to 3, where printf would usually give 2. A negative value that rounds to
// zero loses its sign, so -0.004 reads 0.00.
TEST(SvgChartTest, FixedTextUsesAPointAndRoundsHalfAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.5, 1, "3.5"},   {-0.25, 2, "-0.25"}, {0.004, 2, "0.00"}, {-0.004, 2, "0.00"},
        {12.345, 0, "12"}, {2.5, 0, "3"},       {-2.5, 0, "-3"},    {1e9 + 0.5, 1, "1000000000.5"},
        {0.05, 1, "0.1"},  {7.0, 3, "7.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SvgChart::Fixed(c.value, c.decimals), c.text) << c.value;
}

// The ampersands that escaping adds must not be escaped again, or the first entity would read
// &amp;lt;.
TEST(SvgChartTest, TextIsEscaped) {
    EXPECT_EQ(SvgChart::Escaped("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
}

TEST(SvgChartTest, EveryPointOfALineLiesOnThePlotEvenForZero) {
    const std::string svg = SvgChart::OverTime(
        "money", {{"money", "#000", {{0.0, 0.0}, {1.0, 300.0}, {2.0, 0.0}, {3.0, 45000.0}}}},
        {{1.5, 0, "#888", "hiring"}}, {{"purchase", "#888"}}, {{0.0, 3.0, "Meadow"}});
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    // The match holds iterators into svg, so svg must outlive it; the list is copied out below
    // before it is searched.
    const std::smatch points = [&] {
        std::smatch match;
        std::regex_search(svg, match, std::regex("points=\"([^\"]*)\""));
        return match;
    }();
    ASSERT_FALSE(points.empty());
    const std::string list = points[1];
    std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
    int count = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), pair); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_GE(x, 70.0);
        EXPECT_LE(x, 880.0);
        EXPECT_GE(y, 64.0);
        EXPECT_LE(y, 410.0);
        ++count;
    }
    // All four points must be there: a zero is kept on the plot, not left out of the line.
    EXPECT_EQ(count, 4);
}

} // namespace

} // namespace buzz
