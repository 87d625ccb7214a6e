// scripts/bench --quick sets BUZZ_BENCH_QUICK: the whole-game benchmarks then play a
// shorter stretch, so the test command can run every row once in little time.
#pragma once
#include <cstdlib>

namespace buzz::bench {

inline bool QuickRun() {
    return std::getenv("BUZZ_BENCH_QUICK") != nullptr;
}

} // namespace buzz::bench
