// Charts as SVG text of our own: horizontal bars, bars split into shares, and values over
// time on a log scale with marks for events. Plain SVG with no script and no outside
// files, so a page shows them offline and a read-me can show a chart's file as it is.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class SvgChart {
  public:
    struct Bar {
        std::string label;
        double value = 0.0;
        /// Written at the bar's end, e.g. "22.4 min".
        std::string note;
    };
    /// One bar per row, its length in proportion to its value.
    static std::string Bars(std::string_view title, const std::vector<Bar>& bars);

    struct Part {
        std::string name;
        std::string colour;
    };
    struct Stack {
        std::string label;
        /// One value per part; the bar shows their shares.
        std::vector<double> values;
        /// Written at the bar's end, e.g. the total.
        std::string note;
    };
    /// One bar per row, split into the shares of its parts, with a legend.
    static std::string Shares(std::string_view title, const std::vector<Part>& parts,
                              const std::vector<Stack>& stacks);

    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    struct Series {
        std::string name;
        std::string colour;
        std::vector<Point> points;
    };
    struct Mark {
        double x = 0.0;
        /// Row 0 lies along the bottom of the plot, row 1 along its top.
        int row = 0;
        std::string colour;
        /// Shown when the pointer rests on the mark.
        std::string tip;
    };
    struct Band {
        double from = 0.0;
        double to = 0.0;
        std::string label;
    };
    /// Lines over time, x in minutes, y on a log scale; marks along the bottom and top,
    /// named in the legend by `markKinds` (by colour); bands shade stretches of time (the
    /// modes) and name them.
    static std::string OverTime(std::string_view title, const std::vector<Series>& series,
                                const std::vector<Mark>& marks, const std::vector<Part>& markKinds,
                                const std::vector<Band>& bands);

    /// The powers of ten from the one at or below `low` to the one at or above `high`
    /// (both positive).
    static std::vector<double> LogTicks(double low, double high);
    /// A number in three digits at most with K, M, B, T: 950, 1.2K, 34M.
    static std::string Short(double value);
    /// `value` with `decimals` digits after a point, rounded half away from zero; the same
    /// text on every machine and in every number format ("3.5", "-0.25").
    static std::string Fixed(double value, int decimals);
    /// Text safe inside SVG and HTML.
    static std::string Escaped(std::string_view text);
};

} // namespace buzz
