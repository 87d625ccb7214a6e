// The game at full load: one frame of the largest mode with every bee and flower, one
// delivery with its save and preference writes, and a whole game hour in memory and on
// the disk. Every save and preference write happens as in play.
#include "GameFullApiary.h"
#include "QuickRun.h"

#include "money/CurrencyData.h"
#include "money/CurrencyManagerScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace buzz {

namespace {

void BM_GameFrameFullApiary(benchmark::State& state) {
    auto session = FullApiarySession(true);
    if (!session) return state.SkipWithError("the game did not start");
    for (auto _ : state)
        session->StepFrames(1);
    state.counters["bees"] = static_cast<double>(session->GetWorld().FindAllWithTag("Bee").size());
    state.counters["objects"] = static_cast<double>(session->GetWorld().ObjectCount());
}
BENCHMARK(BM_GameFrameFullApiary)->Unit(benchmark::kMicrosecond);

// What one honey drop in the jar costs: the experience point, then the credit through
// the panel's manager (money, label, save file, panel refresh with its preference reads).
void DeliveryBench(benchmark::State& state, bool memory) {
    const auto folder = std::filesystem::temp_directory_path() / "buzzwork-bench-delivery";
    std::filesystem::remove_all(folder);
    auto session = FullApiarySession(memory, folder);
    if (!session) return state.SkipWithError("the game did not start");
    const std::string earning = std::to_string(Preferences::Instance().PerHeadEarn());
    for (auto _ : state) {
        EXPLevelScript::Instance->CalculateExpPointFunction(1);
        CurrencyManager::Instance->AddMoney(earning);
    }
    session.reset();
    std::filesystem::remove_all(folder);
}
void BM_GameDeliveryMemory(benchmark::State& state) {
    DeliveryBench(state, true);
}
void BM_GameDeliveryDisk(benchmark::State& state) {
    DeliveryBench(state, false);
}
BENCHMARK(BM_GameDeliveryMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameDeliveryDisk)->Unit(benchmark::kMicrosecond);

// A game hour, or five minutes of it in a quick run; "game seconds" says which.
void HourBench(benchmark::State& state, bool memory) {
    const double seconds = bench::QuickRun() ? 300.0 : 3600.0;
    const auto folder = std::filesystem::temp_directory_path() / "buzzwork-bench-hour";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        auto session = FullApiarySession(memory, folder);
        if (!session) return state.SkipWithError("the game did not start");
        state.ResumeTiming();
        session->Advance(seconds);
        state.PauseTiming();
        state.counters["game seconds"] = seconds;
        state.counters["money digits"] = static_cast<double>(CurrencyData::Instance->currencyValue.size());
        session.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
void BM_GameHourMemory(benchmark::State& state) {
    HourBench(state, true);
}
void BM_GameHourDisk(benchmark::State& state) {
    HourBench(state, false);
}
BENCHMARK(BM_GameHourMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GameHourDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace buzz
