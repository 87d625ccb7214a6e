/*
 * Builds each chart as one string of SVG: a chart function works out its layout in pixels, opens
 * the document with the title, appends shapes and closes it. Small helpers write the single
 * elements and send coordinates through one number formatter and visible text through one escaper.
 * Elements are painted in the order they are appended, so backgrounds have to come before what
 * lies on them. Nothing is kept between calls.
 */
#include "harness/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace buzz {

namespace {

constexpr int Width = 900;
constexpr const char* Font = "font-family=\"Helvetica, Arial, sans-serif\"";

std::string Num(double value, int decimals = 1) {
    return SvgChart::Fixed(value, decimals);
}

std::string Open(int height, std::string_view title) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(Width) + " " +
           std::to_string(height) + "\" " + Font +
           ">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n<text x=\"16\" y=\"26\" " +
           "font-size=\"17\" font-weight=\"bold\" fill=\"#222\">" + SvgChart::Escaped(title) + "</text>\n";
}

// Only `text` is escaped; `extra` goes into the tag as it stands, so it has to be ready-made
// attributes.
std::string Text(double x, double y, std::string_view text, std::string_view extra = "") {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"12\" fill=\"#333\"" +
           (extra.empty() ? "" : " " + std::string(extra)) + ">" + SvgChart::Escaped(text) + "</text>\n";
}

// A negative width is drawn as zero, since SVG does not allow one. A tip becomes a title element
// inside the rectangle, which browsers show on hover; without one the tag closes itself.
std::string Rect(double x, double y, double w, double h, std::string_view fill, std::string_view tip = "") {
    std::string out = "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(std::max(w, 0.0)) +
                      "\" height=\"" + Num(h) + "\" fill=\"" + std::string(fill) + "\"";
    if (tip.empty()) return out + "/>\n";
    return out + "><title>" + SvgChart::Escaped(tip) + "</title></rect>\n";
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1.0,
                 std::string_view extra = "") {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
           "\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" + Num(width) + "\"" +
           (extra.empty() ? "" : " " + std::string(extra)) + "/>\n";
}

/// A round step for an axis of `span` with about `count` ticks: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int count) {
    // The span must be above zero for the logarithm. A span of 15 with 8 ticks gives 1.875, whose
    // power is 1, so the step is 2; a span of 47 gives 5.875 and moves up to 10.
    const double raw = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power) return factor * power;
    return 10.0 * power;
}

} // namespace

// Works on a whole number of the smallest decimal unit, which keeps the locale out of the text;
// the scaled value must therefore fit a long long. 3.46 with one decimal becomes 35 and then
// "3.5". Infinity and NaN give a plain "0", without decimals.
std::string SvgChart::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
    std::string digits = std::to_string(scaled / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % scale);
        // The remainder loses its zeros in front, so they are put back: 0.05 with two decimals
        // leaves "5", which is padded to "05".
        digits += "." + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    // A negative value that rounds to zero gets no minus sign: -0.04 with one decimal is "0.0".
    return (value < 0.0 && scaled != 0 ? "-" : "") + digits;
}

// Goes through the text once, so the ampersand of an entity just written is not escaped again.
// Pass raw text only: text that is already escaped would be escaped a second time.
std::string SvgChart::Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string SvgChart::Short(double value) {
    static const char* const suffixes[] = {"", "K", "M", "B", "T", "Q"};
    int group = 0;
    double shown = value;
    // The limit is 999.5 because that would round to 1000: it moves on to the next suffix and
    // reads "1K". The last suffix has nothing after it, so larger values just grow in front of it.
    while (std::fabs(shown) >= 999.5 && group < 5) {
        shown /= 1000.0;
        ++group;
    }
    // The limits sit where rounding would add a digit: 9.995 takes one decimal and 99.95 none. So
    // 1234 gives "1.23K" and 12345 gives "12.3K". Values without a suffix are rounded to whole
    // numbers.
    const int decimals = group == 0 || std::fabs(shown) >= 99.95 ? 0 : std::fabs(shown) >= 9.995 ? 1 : 2;
    std::string text = Num(shown, decimals);
    // Zeros are cut only behind a point; without this check 950 would turn into "95".
    if (decimals > 0) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text + suffixes[group];
}

std::vector<double> SvgChart::LogTicks(double low, double high) {
    std::vector<double> ticks;
    // Written as negated comparisons so that NaN is turned away too; the result is then empty.
    if (!(low > 0.0) || !(high >= low)) return ticks;
    // The small offsets keep an exact power of ten on its own tick when the logarithm comes out
    // slightly off. The top is at least one power above the bottom, so equal bounds of 100 give
    // 100 and 1000, and a scale built on the ticks never has zero height.
    const int from = static_cast<int>(std::floor(std::log10(low) + 1e-9));
    const int to = std::max(static_cast<int>(std::ceil(std::log10(high) - 1e-9)), from + 1);
    for (int p = from; p <= to; ++p)
        ticks.push_back(std::pow(10.0, p));
    return ticks;
}

std::string SvgChart::Bars(std::string_view title, const std::vector<Bar>& bars) {
    constexpr double rowHeight = 30.0, top = 44.0, left = 150.0, right = 130.0;
    const int height = static_cast<int>(top + rowHeight * bars.size() + 16.0);
    double most = 0.0;
    for (const Bar& bar : bars)
        most = std::max(most, bar.value);
    const double span = Width - left - right;
    std::string svg = Open(height, title);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = top + rowHeight * i;
        // The largest value fills the whole span of 620 pixels and half of it gets 310. When no
        // value is above zero, every bar has no length, which also avoids a division by zero.
        const double length = most > 0.0 ? span * bars[i].value / most : 0.0;
        svg += Text(left - 10.0, y + 19.0, bars[i].label, "text-anchor=\"end\"");
        svg += Rect(left, y + 5.0, length, rowHeight - 10.0, i % 2 ? "#f0a830" : "#e8912d", bars[i].note);
        svg += Text(left + length + 8.0, y + 19.0, bars[i].note);
    }
    return svg + "</svg>\n";
}

std::string SvgChart::Shares(std::string_view title, const std::vector<Part>& parts,
                             const std::vector<Stack>& stacks) {
    constexpr double rowHeight = 30.0, top = 72.0, left = 150.0, right = 130.0;
    const int height = static_cast<int>(top + rowHeight * stacks.size() + 16.0);
    const double span = Width - left - right;
    std::string svg = Open(height, title);
    double x = 16.0;
    for (const Part& part : parts) {
        svg += Rect(x, 40.0, 14.0, 14.0, part.colour);
        svg += Text(x + 20.0, 52.0, part.name);
        // The text cannot be measured here, so its width is estimated from the length of the name:
        // five characters move the next entry 70 pixels on.
        x += 30.0 + 8.0 * part.name.size();
    }
    for (size_t i = 0; i < stacks.size(); ++i) {
        const Stack& stack = stacks[i];
        const double y = top + rowHeight * i;
        // Negative values count as nothing. Values of 3 and 1 give shares of 0.75 and 0.25, or 465
        // and 155 pixels. A total of zero leaves the bar out but keeps the label and note.
        double total = 0.0;
        for (double value : stack.values)
            total += std::max(value, 0.0);
        svg += Text(left - 10.0, y + 19.0, stack.label, "text-anchor=\"end\"");
        double at = left;
        for (size_t p = 0; p < parts.size() && p < stack.values.size() && total > 0.0; ++p) {
            const double share = std::max(stack.values[p], 0.0) / total;
            svg += Rect(at, y + 5.0, span * share, rowHeight - 10.0, parts[p].colour,
                        stack.label + ", " + parts[p].name + ": " + Short(stack.values[p]) + " (" +
                            Num(100.0 * share, 0) + " %)");
            at += span * share;
        }
        svg += Text(left + span + 8.0, y + 19.0, stack.note);
    }
    return svg + "</svg>\n";
}

std::string SvgChart::OverTime(std::string_view title, const std::vector<Series>& series,
                               const std::vector<Mark>& marks, const std::vector<Part>& markKinds,
                               const std::vector<Band>& bands) {
    constexpr int height = 460;
    constexpr double left = 70.0, right = 20.0, top = 64.0, bottom = 50.0;
    const double plotW = Width - left - right, plotH = height - top - bottom;
    // A `yLow` of zero means that no positive value has been found yet. Values at or below zero
    // have no logarithm and stay out of the y range, though their points still widen the time
    // axis. Marks do not widen it.
    double xMax = 0.0, yLow = 0.0, yHigh = 0.0;
    for (const Series& line : series)
        for (const Point& p : line.points) {
            xMax = std::max(xMax, p.x);
            if (p.y > 0.0) {
                yLow = yLow > 0.0 ? std::min(yLow, p.y) : p.y;
                yHigh = std::max(yHigh, p.y);
            }
        }
    for (const Band& band : bands)
        xMax = std::max(xMax, band.to);
    if (!(xMax > 0.0)) xMax = 1.0;
    // With nothing positive to show, the axis falls back to 1 to 10. This also makes sure that the
    // ticks below are not empty before their first and last are read.
    if (!(yLow > 0.0)) yLow = yHigh = 1.0;
    const std::vector<double> ticks = LogTicks(yLow, yHigh);
    const double logLow = std::log10(ticks.front()), logHigh = std::log10(ticks.back());
    // Above three hours the axis counts in hours, while the data stays in minutes: 600 minutes
    // become a span of 10, with a tick every 2 hours.
    const bool hours = xMax > 180.0;
    const double unit = hours ? 60.0 : 1.0;
    auto X = [&](double minutes) { return left + plotW * minutes / xMax; };
    auto Y = [&](double value) {
        // Anything at or below the lowest tick is drawn on the bottom line, zero included. With
        // ticks from 100 to 10000, a value of 1000 lies exactly halfway up.
        const double v = value > ticks.front() ? std::log10(value) : logLow;
        return top + plotH * (1.0 - (v - logLow) / (logHigh - logLow));
    };

    std::string svg = Open(height, title);
    // Bands come first so that the grid, the marks and the lines are painted over them.
    for (size_t i = 0; i < bands.size(); ++i) {
        const double x0 = X(bands[i].from), x1 = X(std::min(bands[i].to, xMax));
        svg += Rect(x0, top, x1 - x0, plotH, i % 2 ? "#f4f7fb" : "#e9eff7", bands[i].label);
        // Three rows of names, so the short stretches at the start do not write over each other.
        svg += Text(x0 + 4.0, top + 24.0 + 13.0 * (i % 3), bands[i].label, "font-size=\"11\" fill=\"#556\"");
    }
    for (double tick : ticks) {
        svg += Line(left, Y(tick), left + plotW, Y(tick), "#d0d4da", 1.0, "stroke-dasharray=\"3 3\"");
        svg += Text(left - 6.0, Y(tick) + 4.0, Short(tick), "text-anchor=\"end\"");
    }
    const double step = NiceStep(xMax / unit, 8);
    // The tolerance keeps a tick that falls on the end of the axis, which the rounding errors of
    // repeated adding could otherwise push past it.
    for (double t = 0.0; t * unit <= xMax + 1e-9; t += step) {
        svg += Line(X(t * unit), top + plotH, X(t * unit), top + plotH + 5.0, "#666");
        svg += Text(X(t * unit), top + plotH + 18.0, Num(t, step < 1.0 ? 1 : 0), "text-anchor=\"middle\"");
    }
    svg += Text(left + plotW / 2.0, height - 10.0, hours ? "game hours" : "game minutes",
                "text-anchor=\"middle\"");
    svg += Line(left, top + plotH, left + plotW, top + plotH, "#666");
    svg += Line(left, top, left, top + plotH, "#666");
    for (const Mark& mark : marks) {
        const double y = mark.row == 0 ? top + plotH - 9.0 : top;
        // Written out here because the tip needs a title element inside the line, and the line
        // helper closes its tag at once.
        svg += "<line x1=\"" + Num(X(mark.x)) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(X(mark.x)) +
               "\" y2=\"" + Num(y + 9.0) + "\" stroke=\"" + mark.colour + "\" stroke-width=\"1.2\"><title>" +
               Escaped(mark.tip) + "</title></line>\n";
    }
    double legend = left + 10.0;
    for (const Series& line : series) {
        std::string points;
        for (const Point& p : line.points)
            points += Num(X(p.x)) + "," + Num(Y(p.y)) + " ";
        svg += "<polyline fill=\"none\" stroke=\"" + line.colour + "\" stroke-width=\"1.8\" points=\"" +
               points + "\"/>\n";
        svg += Rect(legend, 36.0, 14.0, 4.0, line.colour);
        svg += Text(legend + 20.0, 42.0, line.name);
        legend += 40.0 + 7.0 * line.name.size();
    }
    // The kinds of marks carry on in the same legend row, after the last series.
    for (const Part& kind : markKinds) {
        svg += Rect(legend, 32.0, 2.0, 12.0, kind.colour);
        svg += Text(legend + 8.0, 42.0, kind.name);
        legend += 30.0 + 7.0 * kind.name.size();
    }
    return svg + "</svg>\n";
}

} // namespace buzz
