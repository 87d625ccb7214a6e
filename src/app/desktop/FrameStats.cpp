/*
 * Keeps three parallel lists with one entry per frame, and sorts copies of them only when the
 * summary is asked for.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace buzz {
namespace {

std::string MedianWorst(std::vector<double> values) {
    if (values.empty()) return "-";
    // With an even count the median is the upper of the middle two: 1, 2, 3 and 9 give 3.000/9.000
    // ms.
    std::sort(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f/%.3f ms", values[values.size() / 2], values.back());
    return text;
}

} // namespace

void FrameStats::Add(double updateMs, double drawMs) {
    update_.push_back(updateMs);
    draw_.push_back(drawMs);
    total_.push_back(updateMs + drawMs);
}

std::string FrameStats::Summary() const {
    return "frames " + std::to_string(Count()) + ", median/worst: update " + MedianWorst(update_) +
           ", draw " + MedianWorst(draw_) + ", update+draw " + MedianWorst(total_);
}

} // namespace buzz
