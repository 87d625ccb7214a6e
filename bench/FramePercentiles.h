// Frame-time percentiles for the frame benchmarks: each frame timed on its own, the p50
// and p99 reported as counters scripts/bench reads.
#pragma once
#include "QuickRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace buzz::bench {

/// Frames each frame benchmark plays: a shorter stretch in the test command's quick run.
inline long FrameCount() {
    return QuickRun() ? 600 : 3600;
}

inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

inline void ReportPercentiles(benchmark::State& state, const std::vector<double>& milliseconds) {
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
}

} // namespace buzz::bench
