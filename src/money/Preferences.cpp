/*
 * Moves sixteen player values between the preference store and the fields of a Preferences object.
 * One table gives each value its key, field and missing value, and Load and Save both walk it, so
 * they cannot disagree about a key. Instance() hands out a copy of the values read last and reads
 * again when the store, the mode or the scene has changed. A setter changes its field in that copy
 * and saves all sixteen, which moves the store's version on and makes the next Instance() read
 * afresh.
 */
#include "money/Preferences.h"

#include "money/ModeState.h"
#include "money/StoredRanges.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/PreferenceStore.h"
#include "platform/StaticReset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace buzz {

// One stored value: its key text, whether the mode index follows it, its field and the
// value a missing key gives.
struct Preferences::Entry {
    std::string_view key;
    bool perMode;
    // The alternative held also decides whether the value is stored as an int or a float.
    std::variant<int Preferences::*, float Preferences::*> field;
    // Float fields use it too, converted in Load().
    int missing;
};

// With mode 2 the bee count is stored under "beeCount2", while "EXPPoint" is one value shared by
// the modes. Changing a key text or its per-mode flag makes existing saves read as missing.
const Preferences::Entry Preferences::entries_[16] = {
    {"SaveMode", false, &Preferences::_modeSave, 0},
    {"UnlockMode", true, &Preferences::_unlockMode, 0},
    {"FirstTimeValueSave", true, &Preferences::_firsttimeModeValueSave, 0},
    {"TotalSpeedLevel", false, &Preferences::_totalSpeedLevel, 1},
    {"timermint", true, &Preferences::_timermint, -1},
    {"FirstTimeGameStart", true, &Preferences::_firstTimeGameStart, 0},
    {"boosterindex", true, &Preferences::_boostersaveindex, -1},
    {"beeCount", true, &Preferences::_beeCount, 1},
    {"earningLevel", true, &Preferences::_earningLevel, 1},
    {"perHeadEarn", true, &Preferences::_perHeadEarn, 500},
    {"speedLevel", true, &Preferences::_speedLevel, 1},
    {"plantLevel", true, &Preferences::_plantLevel, 2},
    {"FlowerLevel", true, &Preferences::_flowerLevel, 0},
    {"EXPPoint", false, &Preferences::_ExpPoint, 0},
    {"ExpLevel", false, &Preferences::_ExpLevel, 1},
    {"TotalBeeCount", false, &Preferences::_totalBeeCount, 1},
};

namespace {

// One buffer on the stack for the sixteen keys of a load or save: the longest key with
// the longest mode index fits.
class KeyBuilder {
  public:
    // The mode is turned into text once, here, so a builder serves one load or save and must not
    // be kept across a change of mode.
    KeyBuilder() {
        modeLength_ = static_cast<std::size_t>(
            std::to_chars(mode_.data(), mode_.data() + mode_.size(), ModeState::CurrentMode).ptr -
            mode_.data());
    }
    // The view points into the builder's buffer, and the next call overwrites it. The longest
    // per-mode keys have 18 characters and an int needs at most 11, so 29 of the 48 are used.
    std::string_view operator()(std::string_view key, bool perMode) {
        BUZZ_ASSERT(key.size() + modeLength_ <= text_.size(), "a stored key longer than its buffer");
        std::copy(key.begin(), key.end(), text_.begin());
        std::size_t length = key.size();
        if (perMode) {
            std::copy_n(mode_.begin(), modeLength_, text_.begin() + static_cast<std::ptrdiff_t>(length));
            length += modeLength_;
        }
        return {text_.data(), length};
    }

  private:
    std::array<char, 12> mode_{};
    std::size_t modeLength_ = 0;
    std::array<char, 48> text_{};
};

// The values Instance() read last and what they were read under: the store and its
// version (every set and delete changes it), the mode (it picks the keys) and the scene
// load (a new scene reads afresh).
struct ReadCache {
    const Application* app = nullptr;
    const PreferenceStore* store = nullptr;
    std::uint64_t version = 0;
    int mode = 0;
    long sceneLoads = 0;
    std::optional<Preferences> values;
};

// Created on first use, so it does not depend on the order in which static objects of different
// files are set up.
ReadCache& Cache() {
    static ReadCache cache;
    return cache;
}

const StaticReset resetCache{[] { Cache() = ReadCache{}; }};

} // namespace

Preferences::Preferences(PreferenceStore& store) : store_(&store) {
    Load();
}

Preferences Preferences::Instance() {
    Application& app = *Application::Current();
    PreferenceStore& store = app.Preferences();
    const long sceneLoads = app.GetWorld().SceneLoadCount();
    ReadCache& cache = Cache();
    // The empty cache is tested first; it is the state before the first read and after a reset.
    if (!cache.values || cache.app != &app || cache.store != &store || cache.version != store.Version() ||
        cache.mode != ModeState::CurrentMode || cache.sceneLoads != sceneLoads) {
        cache.values.emplace(store);
        cache.app = &app;
        cache.store = &store;
        // Taken after the load: clamping an out-of-range value writes it back.
        cache.version = store.Version();
        cache.mode = ModeState::CurrentMode;
        cache.sceneLoads = sceneLoads;
    }
    // The caller gets a copy, so setting a field there does not alter the cached values.
    return *cache.values;
}

void Preferences::Load() {
    KeyBuilder keyOf;
    for (const Entry& entry : entries_) {
        const std::string_view key = keyOf(entry.key, entry.perMode);
        // The field's type picks the reader; with only two alternatives, whatever is not an int
        // pointer is the float one.
        if (auto* intField = std::get_if<int Preferences::*>(&entry.field))
            this->*(*intField) = StoredRanges::GetInt(*store_, key, entry.missing);
        else
            this->*std::get<float Preferences::*>(entry.field) =
                StoredRanges::GetFloat(*store_, key, static_cast<float>(entry.missing));
    }
}

// Writes every field, not just the changed one, under the keys of the mode current now. Take a
// fresh Instance() for each change: an object read earlier would put its older values back, and
// one read under another mode would write that mode's values to this one's keys.
void Preferences::Save() {
    KeyBuilder keyOf;
    for (const Entry& entry : entries_) {
        const std::string_view key = keyOf(entry.key, entry.perMode);
        if (auto* intField = std::get_if<int Preferences::*>(&entry.field))
            store_->SetInt(key, this->*(*intField));
        else
            store_->SetFloat(key, this->*std::get<float Preferences::*>(entry.field));
    }
    // Once, after all the values are set, so the store is not saved sixteen times.
    store_->Save();
}

void Preferences::Reset() {
    store_->DeleteAll();
    store_->Save();
    // Brings the fields in line with the emptied store; otherwise the next setter would save the
    // old values again.
    Load();
}

// T is deduced from both the field and the value, so a setter whose parameter type differs from
// its field does not compile.
template <class T> void Preferences::Set(T Preferences::*field, T value) {
    this->*field = value;
    Save();
}

void Preferences::SetTimerMint(int value) {
    Set(&Preferences::_timermint, value);
}
void Preferences::SetFirstTimeGameStart(int value) {
    Set(&Preferences::_firstTimeGameStart, value);
}
void Preferences::SetBoosterIndex(int value) {
    Set(&Preferences::_boostersaveindex, value);
}
// Counts for the current mode alone; SetTotalBeeCount writes the number shared by the modes, and
// neither updates the other.
void Preferences::SetBeeCount(int value) {
    Set(&Preferences::_beeCount, value);
}
void Preferences::SetEarningLevel(int value) {
    Set(&Preferences::_earningLevel, value);
}
void Preferences::SetSpeedLevel(float value) {
    Set(&Preferences::_speedLevel, value);
}
void Preferences::SetPlantLevel(int value) {
    Set(&Preferences::_plantLevel, value);
}
void Preferences::SetFlowerLevel(int value) {
    Set(&Preferences::_flowerLevel, value);
}
void Preferences::SetPerHeadEarn(int value) {
    Set(&Preferences::_perHeadEarn, value);
}
void Preferences::SetExpPoint(int value) {
    Set(&Preferences::_ExpPoint, value);
}
void Preferences::SetExpLevel(int value) {
    Set(&Preferences::_ExpLevel, value);
}
void Preferences::SetTotalBeeCount(int value) {
    Set(&Preferences::_totalBeeCount, value);
}
void Preferences::SetTotalSpeedLevel(float value) {
    Set(&Preferences::_totalSpeedLevel, value);
}
void Preferences::SetFirstTimeModeValueSave(int value) {
    Set(&Preferences::_firsttimeModeValueSave, value);
}
void Preferences::SetUnlockModeCheck(int value) {
    Set(&Preferences::_unlockMode, value);
}
// Stores the mode index only. ModeState::CurrentMode stays as it is, so the per-mode values saved
// along with it still go to the mode being played.
void Preferences::SetModeSave(int value) {
    Set(&Preferences::_modeSave, value);
}

} // namespace buzz
