// The money amounts the money benchmarks and their GMP references work on: a fixed mix of
// digits per length, so runs compare.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace buzz::bench {

constexpr std::size_t MaxBenchDigits = 96;

inline std::string Digits(std::size_t length, unsigned seed) {
    std::string out(length, '0');
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[i] = static_cast<char>('0' + (seed >> 16) % 10);
    }
    out[0] = '7';
    return out;
}

inline void DigitRange(benchmark::internal::Benchmark* b) {
    for (int length : {1, 8, 24, 48, 96})
        b->Arg(length);
}

} // namespace buzz::bench
