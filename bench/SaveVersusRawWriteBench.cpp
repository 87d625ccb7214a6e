// Saving progress on a memory-backed file system (/dev/shm, where the CPU part shows)
// against a raw write, fdatasync and rename of the very bytes the save wrote.
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/DataFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace buzz {
namespace {

// Without /dev/shm this falls back to the temporary directory, which may be on a real disk. The
// process id keeps runs side by side apart; within one process both benchmarks get the same path,
// so each removes it when done.
std::filesystem::path MemoryBackedFolder() {
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return base / ("buzzwork-bench-save-" + std::to_string(::getpid()));
}

// Late-game values: long amounts in every field.
void FillLateRecord() {
    CurrencyData& record = *CurrencyData::MakeFreshInstance();
    record.currencyValue = std::string(40, '7');
    record.Cash = "123456789";
    record.LevelUpPrice = std::string(30, '5');
    // Entry i gets 20 + i digits, so each list starts at 20 digits and grows by one per entry.
    for (auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                         &record.PlantPrice, &record.FlowerPrice})
        for (std::size_t i = 0; i < prices->size(); ++i)
            (*prices)[i] = std::string(20 + i, '3');
}

void BM_SaveProgressMemoryBacked(benchmark::State& state) {
    const auto dir = MemoryBackedFolder();
    {
        // The inner block ends the folder object's life before its directory is removed.
        DiskDataFolder folder(dir);
        FillLateRecord();
        for (auto _ : state)
            SaveLoad::SaveProgress(folder);
    }
    CurrencyData::Instance.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveProgressMemoryBacked);

void BM_RawWriteMemoryBacked(benchmark::State& state) {
    const auto dir = MemoryBackedFolder();
    std::string bytes;
    {
        DiskDataFolder folder(dir);
        FillLateRecord();
        SaveLoad::SaveProgress(folder);
        // A failed read leaves no bytes, and the counter below then shows 0.
        bytes = folder.Read(SaveLoad::FileName).value_or("");
    }
    CurrencyData::Instance.reset();
    // Both names sit in one directory, so the rename stays within one file system and replaces the
    // target in one step.
    const std::string temp = (dir / "raw.tmp").string();
    const std::string target = (dir / "raw.json").string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The order matters: the data is flushed before the rename gives it the target's name. A
        // short write counts as a failure, and the first failing step skips the rest and ends the
        // benchmark.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), target.c_str()) != 0)
            return state.SkipWithError("the raw write failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawWriteMemoryBacked);

} // namespace
} // namespace buzz
