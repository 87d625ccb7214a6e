// GMP doing what the money arithmetic does, from and to decimal strings: the reference
// the money rows of scripts/bench hold AddMoney and GreateNumberCheck against.
#include "MoneyDigits.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

namespace buzz {
namespace {

// Two parses, the sum and its decimal text, as AddMoney takes and gives strings.
void BM_GmpAddFromStrings(benchmark::State& state) {
    const std::string a = bench::Digits(static_cast<std::size_t>(state.range(0)), 1);
    const std::string b = bench::Digits(static_cast<std::size_t>(state.range(0)), 2);
    mpz_t x, y, sum;
    mpz_inits(x, y, sum, nullptr);
    char text[bench::MaxBenchDigits + 2];
    for (auto _ : state) {
        mpz_set_str(x, a.c_str(), 10);
        mpz_set_str(y, b.c_str(), 10);
        mpz_add(sum, x, y);
        benchmark::DoNotOptimize(mpz_get_str(text, 10, sum));
    }
    mpz_clears(x, y, sum, nullptr);
}
BENCHMARK(BM_GmpAddFromStrings)->Apply(bench::DigitRange);

void BM_GmpCompareFromStrings(benchmark::State& state) {
    const std::string a = bench::Digits(static_cast<std::size_t>(state.range(0)), 3);
    const std::string b = a;
    mpz_t x, y;
    mpz_inits(x, y, nullptr);
    for (auto _ : state) {
        mpz_set_str(x, a.c_str(), 10);
        mpz_set_str(y, b.c_str(), 10);
        benchmark::DoNotOptimize(mpz_cmp(x, y));
    }
    mpz_clears(x, y, nullptr);
}
BENCHMARK(BM_GmpCompareFromStrings)->Apply(bench::DigitRange);

} // namespace
} // namespace buzz
