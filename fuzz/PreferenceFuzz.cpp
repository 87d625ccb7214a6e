// Arbitrary bytes as the preference file. Whatever the bytes, reading never crashes and
// every value of the stored progress lies in the range its key's row allows; that
// progress, saved and read again, is the same (floats bit for bit), and the saved file
// reads back and saves again to the very same text.
#include "FuzzCheck.h"
#include "money/ModeState.h"
#include "money/Preferences.h"
#include "money/StoredRanges.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using buzz::Preferences;
using buzz::fuzz::Check;

constexpr std::string_view FileName = buzz::FilePreferenceStore::DefaultFileName;

// A missing file gives the same text as an empty one.
std::string SavedText(buzz::DataFolder& folder) {
    return folder.Read(FileName).value_or("");
}

// Lets integers and floats share one table. A double holds 32-bit integers and floats exactly, so
// the range test sees no rounding. The stem is only a view, so the key text must outlive it;
// ValuesOf passes literals.
struct ReadValue {
    template <class Number>
    ReadValue(std::string_view key, Number number) : stem(key), value(static_cast<double>(number)) {}
    std::string_view stem;
    double value;
};

// The stems must be spelled exactly as in StoredRanges, because InRange fails on a stem without a
// row. A value added here belongs in SameProgress too, which compares the same sixteen getters.
std::array<ReadValue, 16> ValuesOf(const Preferences& p) {
    return {{{"SaveMode", p.ModeSave()},
             {"UnlockMode", p.UnlockModeCheck()},
             {"FirstTimeValueSave", p.FirstTimeModeValueSave()},
             {"TotalSpeedLevel", p.TotalSpeedLevel()},
             {"timermint", p.TimerMint()},
             {"FirstTimeGameStart", p.FirstTimeGameStart()},
             {"boosterindex", p.BoosterIndex()},
             {"beeCount", p.BeeCount()},
             {"earningLevel", p.EarningLevel()},
             {"perHeadEarn", p.PerHeadEarn()},
             {"speedLevel", p.SpeedLevel()},
             {"plantLevel", p.PlantLevel()},
             {"FlowerLevel", p.FlowerLevel()},
             {"EXPPoint", p.ExpPoint()},
             {"ExpLevel", p.ExpLevel()},
             {"TotalBeeCount", p.TotalBeeCount()}}};
}

bool InRange(const Preferences& progress) {
    for (const ReadValue& read : ValuesOf(progress)) {
        const buzz::StoredRanges::Row* row = nullptr;
        for (const auto& candidate : buzz::StoredRanges::Table())
            if (candidate.stem == read.stem) row = &candidate;
        // Written as "not inside" rather than "below or above" so that a NaN fails: each
        // comparison with it is false, and the negation turns that into a refusal.
        if (!row || !(read.value >= row->low && read.value <= buzz::StoredRanges::High(*row))) return false;
    }
    return true;
}

bool SameProgress(const Preferences& a, const Preferences& b) {
    // Comparing bits tells 0.0f from -0.0f, which == calls equal, and lets a NaN match an
    // identical NaN, which == never does.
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

// The mode is set anew for each input before anything is read, so none carries over from the last
// run. The byte that picks it also stays in the file: a file ending in '7' (55) is read in mode 5.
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
    Check(InRange(progress), "every value read is within its key's range");
    // Replaces the fuzzed bytes with the game's own text, which is the baseline for both checks
    // below.
    progress.Save();
    const std::string saved = SavedText(folder);

    // A second store over the same folder makes the values come from the saved file, not from what
    // the first store holds in memory.
    buzz::FilePreferenceStore reread(folder, std::string(FileName));
    Check(SameProgress(Preferences(reread), progress), "saved progress reads back the same");
    // Saved through the store itself, with no Preferences in between, so this tests the store's
    // own reading and writing of the text.
    reread.Save();
    Check(SavedText(folder) == saved, "a saved store reads back and saves unchanged");
    return 0;
}
