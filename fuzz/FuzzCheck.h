// What every fuzz target shares: a failed property stops the run at once, so libFuzzer
// keeps the input that broke it.
#pragma once
#include <cstdio>
#include <cstdlib>

namespace buzz::fuzz {

inline void Check(bool condition, const char* property) {
    if (condition) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}

} // namespace buzz::fuzz
