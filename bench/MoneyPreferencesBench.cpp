// The stored progress is read afresh (sixteen keys) on every access and written whole
// (sixteen keys and a store save) on every change; deliveries read it several times.
#include "apiary/ProcessManager.h"
#include "money/Preferences.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace buzz {
namespace {

void BM_PreferencesRead(benchmark::State& state) {
    MemoryPreferenceStore store;
    ProcessManager::CurrentMode = 3;
    Preferences(store).SetBeeCount(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(Preferences(store).PerHeadEarn());
}
BENCHMARK(BM_PreferencesRead);

void BM_PreferencesSetMemory(benchmark::State& state) {
    MemoryPreferenceStore store;
    int count = 0;
    for (auto _ : state)
        Preferences(store).SetBeeCount(++count);
}
BENCHMARK(BM_PreferencesSetMemory);

// The desktop store: every setter rewrites the preference file.
void BM_PreferencesSetDisk(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("buzz_prefbench_" + std::to_string(::getpid()));
    {
        DiskDataFolder folder(dir);
        FilePreferenceStore store(folder);
        int count = 0;
        for (auto _ : state)
            Preferences(store).SetBeeCount(++count);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesSetDisk);

} // namespace
} // namespace buzz
