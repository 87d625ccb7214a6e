// Saving and loading a full money record: every earning saves, so this is paid per
// delivery. On disk the save is two serialisations plus an atomic replace.
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/DataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace buzz {
namespace {

// A fresh game's record, or late-game values with long amounts in every field.
void FillRecord(bool lateGame) {
    CurrencyData& record = *CurrencyData::MakeFreshInstance();
    if (!lateGame) return;
    record.currencyValue = std::string(40, '7');
    record.Cash = "123456789";
    record.LevelUpPrice = std::string(30, '5');
    for (auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                         &record.PlantPrice, &record.FlowerPrice})
        for (std::size_t i = 0; i < prices->size(); ++i)
            (*prices)[i] = std::string(20 + i, '3');
}

std::unique_ptr<DataFolder> Folder(bool onDisk, std::filesystem::path& dir) {
    if (!onDisk) return std::make_unique<MemoryDataFolder>();
    dir = std::filesystem::temp_directory_path() / ("buzz_bench_" + std::to_string(::getpid()));
    return std::make_unique<DiskDataFolder>(dir);
}

void BM_SaveProgress(benchmark::State& state) {
    std::filesystem::path dir;
    auto folder = Folder(state.range(0) != 0, dir);
    FillRecord(state.range(1) != 0);
    for (auto _ : state)
        SaveLoad::SaveProgress(*folder);
    CurrencyData::Instance.reset();
    folder.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveProgress)->ArgNames({"disk", "late"})->ArgsProduct({{0, 1}, {0, 1}});

void BM_LoadProgress(benchmark::State& state) {
    std::filesystem::path dir;
    auto folder = Folder(state.range(0) != 0, dir);
    FillRecord(state.range(1) != 0);
    SaveLoad::SaveProgress(*folder);
    for (auto _ : state) {
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress(*folder);
    }
    CurrencyData::Instance.reset();
    folder.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadProgress)->ArgNames({"disk", "late"})->ArgsProduct({{0, 1}, {0, 1}});

} // namespace
} // namespace buzz
