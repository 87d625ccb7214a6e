// Money-string operations on 1- to 96-digit amounts: every delivery adds, every purchase
// compares and subtracts, every label refresh shortens.
#include "MoneyDigits.h"
#include "money/CurrencyData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace buzz {
namespace {

using bench::DigitRange;
using bench::Digits;

// Seeds 1 and 2 are those of BM_GmpAddFromStrings, so both rows add the same amounts. Each starts
// with 7, so the sum gains a digit: at length 1 it is 7 + 7 = 14.
void BM_AddMoney(benchmark::State& state) {
    const std::string a = Digits(static_cast<std::size_t>(state.range(0)), 1);
    const std::string b = Digits(static_cast<std::size_t>(state.range(0)), 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(CurrencyData::AddMoney(a, b));
}
BENCHMARK(BM_AddMoney)->Apply(DigitRange);

// Both amounts have the same length and the same leading 7, so a comparison has to order them,
// once, before the timing.
void BM_SubtractMoney(benchmark::State& state) {
    const std::string a = Digits(static_cast<std::size_t>(state.range(0)), 1);
    const std::string b = Digits(static_cast<std::size_t>(state.range(0)), 2);
    const std::string& larger = CurrencyData::GreateNumberCheck(a, b) ? a : b;
    // The conditional above yields a or b itself, not a copy, so comparing addresses tells which
    // one is left, even when the two amounts are equal.
    const std::string& smaller = &larger == &a ? b : a;
    for (auto _ : state)
        benchmark::DoNotOptimize(CurrencyData::SubtractMoney(larger, smaller));
}
BENCHMARK(BM_SubtractMoney)->Apply(DigitRange);

// Equal amounts: every digit is compared.
void BM_GreateNumberCheck(benchmark::State& state) {
    const std::string a = Digits(static_cast<std::size_t>(state.range(0)), 3);
    const std::string b = a;
    for (auto _ : state)
        benchmark::DoNotOptimize(CurrencyData::GreateNumberCheck(a, b));
}
BENCHMARK(BM_GreateNumberCheck)->Apply(DigitRange);

// The amount is made before the loop, so only the shortening is timed.
void BM_ConvertedCurrency(benchmark::State& state) {
    const std::string a = Digits(static_cast<std::size_t>(state.range(0)), 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(CurrencyData::ConvertedCurrency(a));
}
BENCHMARK(BM_ConvertedCurrency)->Apply(DigitRange);

} // namespace
} // namespace buzz
