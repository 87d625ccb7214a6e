// Arbitrary bytes as the preference file. Whatever the bytes, reading never crashes; the
// stored progress read from it, saved and read again, is the same progress (floats bit for
// bit), and the saved file reads back and saves again to the very same text.
#include "FuzzCheck.h"
#include "money/ModeState.h"
#include "money/Preferences.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using buzz::Preferences;
using buzz::fuzz::Check;

constexpr std::string_view FileName = "preferences.json";

std::string SavedText(buzz::DataFolder& folder) {
    return folder.Read(FileName).value_or("");
}

bool SameProgress(const Preferences& a, const Preferences& b) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return a.TimerMint() == b.TimerMint() && a.FirstTimeGameStart() == b.FirstTimeGameStart() &&
           a.BoosterIndex() == b.BoosterIndex() && a.BeeCount() == b.BeeCount() &&
           a.EarningLevel() == b.EarningLevel() && bits(a.SpeedLevel()) == bits(b.SpeedLevel()) &&
           a.PlantLevel() == b.PlantLevel() && a.FlowerLevel() == b.FlowerLevel() &&
           a.PerHeadEarn() == b.PerHeadEarn() && a.ExpPoint() == b.ExpPoint() &&
           a.ExpLevel() == b.ExpLevel() && a.TotalBeeCount() == b.TotalBeeCount() &&
           bits(a.TotalSpeedLevel()) == bits(b.TotalSpeedLevel()) &&
           a.FirstTimeModeValueSave() == b.FirstTimeModeValueSave() &&
           a.UnlockModeCheck() == b.UnlockModeCheck() && a.ModeSave() == b.ModeSave();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    quiet.Clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The input's last byte picks the mode whose keys are read, so the fuzzer steers it too.
    buzz::ModeState::CurrentMode = size == 0 ? 0 : data[size - 1] % 10;

    buzz::MemoryDataFolder folder;
    folder.Write(FileName, bytes);
    buzz::FilePreferenceStore store(folder, std::string(FileName));
    Preferences progress(store);
    progress.Save();
    const std::string saved = SavedText(folder);

    buzz::FilePreferenceStore reread(folder, std::string(FileName));
    Check(SameProgress(Preferences(reread), progress), "saved progress reads back the same");
    reread.Save();
    Check(SavedText(folder) == saved, "a saved store reads back and saves unchanged");
    return 0;
}
