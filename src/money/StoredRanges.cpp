#include "money/StoredRanges.h"

#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/OwedPayouts.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StaticReset.h"
#include "progression/CurrencyManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace buzz {

namespace {

using Kind = StoredRanges::Kind;
using Ceiling = StoredRanges::Ceiling;

constexpr int DefaultModeCount = static_cast<int>(CurrencyData::ModeCount);
int modeCount = DefaultModeCount;
const StaticReset resetModeCount{[] { modeCount = DefaultModeCount; }};

/// A level just below the apiary's cap still takes one more step of 0.1.
constexpr double SpeedCeiling = ProcessManager::SpeedLevelCap + 0.1;

constexpr int Count = StoredRanges::CountCeiling;

const std::array<StoredRanges::Row, 17> rows{{
    {"SaveMode", false, Kind::Int, 0, 0, Ceiling::LastMode},
    {"UnlockMode", true, Kind::Int, 0, 1},
    {"FirstTimeValueSave", true, Kind::Int, 0, 1},
    // The sum of every mode's speed upgrades, each mode at most at the apiary's cap.
    {"TotalSpeedLevel", false, Kind::Float, 0, CurrencyData::ModeCount* SpeedCeiling},
    {"timermint", true, Kind::Int, -1, StoredRanges::MinuteCeiling},
    {"FirstTimeGameStart", true, Kind::Int, 0, 1},
    {"boosterindex", true, Kind::Int, -1, Count},
    {"beeCount", true, Kind::Int, 0, Count},
    {"earningLevel", true, Kind::Int, 0, Count},
    // A mode's first start copies the earning of the mode below, 0 when that has none.
    {"perHeadEarn", true, Kind::Int, 0, StoredRanges::EarningCeiling},
    {"speedLevel", true, Kind::Float, 0, SpeedCeiling},
    {"plantLevel", true, Kind::Int, 0, CurrencyManager::MaxPlants},
    // At its cap the flower level is stored as the sum of plants and flowers.
    {"FlowerLevel", true, Kind::Int, 0, CurrencyManager::MaxFlowerSum},
    {"EXPPoint", false, Kind::Int, 0, StoredRanges::PointCeiling},
    // Level L needs a multiple of L points: level 0 would need none.
    {"ExpLevel", false, Kind::Int, 1, Count},
    {"TotalBeeCount", false, Kind::Int, 0, Count},
    // A short list of payouts, each of which OwedPayouts checks as it reads them.
    {OwedPayouts::Key, false, Kind::Text, 0, 64 * 1024},
}};

bool IsModeSuffix(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Whole numbers in full ("1000000", not "1e+06"), others as the stream writes them.
std::string Text(double value) {
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

void WarnReplaced(std::string_view key, const std::string& found, const StoredRanges::Row& row,
                  const std::string& used) {
    Log::Warning("Stored value " + std::string(key) + " = " + found + " is outside " + Text(row.low) +
                 " to " + Text(StoredRanges::High(row)) + "; using " + used);
}

const StoredRanges::Row& RowOf(std::string_view key, Kind kind) {
    const StoredRanges::Row* row = StoredRanges::Find(key);
    BUZZ_ASSERT(row && row->kind == kind, "every value the game reads from the store has a row of its type");
    static const StoredRanges::Row unchecked{"", false, Kind::Int, -2147483648.0, 2147483647.0};
    return row && row->kind == kind ? *row : unchecked;
}

} // namespace

std::span<const StoredRanges::Row> StoredRanges::Table() {
    return rows;
}

const StoredRanges::Row* StoredRanges::Find(std::string_view key) {
    for (const Row& row : rows) {
        if (!key.starts_with(row.stem)) continue;
        const std::string_view rest = key.substr(row.stem.size());
        if (row.perMode ? IsModeSuffix(rest) : rest.empty()) return &row;
    }
    return nullptr;
}

double StoredRanges::High(const Row& row) {
    return row.ceiling == Ceiling::LastMode ? ModeCount() - 1 : row.high;
}

int StoredRanges::GetInt(PreferenceStore& store, std::string_view key, int missing) {
    if (!store.HasKey(key)) return missing;
    const Row& row = RowOf(key, Kind::Int);
    const int low = static_cast<int>(row.low), high = static_cast<int>(High(row));
    // Two different fallbacks tell a stored whole number from a value of another type.
    const int value = store.GetInt(key, 0);
    const bool isInt = value == store.GetInt(key, 1);
    const int used = std::clamp(isInt ? value : missing, low, high);
    if (isInt && used == value) return value;
    WarnReplaced(key, isInt ? std::to_string(value) : "not a whole number", row, std::to_string(used));
    store.SetInt(key, used);
    return used;
}

float StoredRanges::GetFloat(PreferenceStore& store, std::string_view key, float missing) {
    if (!store.HasKey(key)) return missing;
    const Row& row = RowOf(key, Kind::Float);
    const auto low = static_cast<float>(row.low), high = static_cast<float>(High(row));
    // A value of another type and NaN both read differently under two fallbacks.
    const float value = store.GetFloat(key, 0.0f);
    const bool isNumber = value == store.GetFloat(key, 1.0f);
    const float used = std::clamp(isNumber ? value : missing, low, high);
    if (isNumber && used == value) return value;
    WarnReplaced(key, isNumber ? Text(value) : "not a number", row, Text(used));
    store.SetFloat(key, used);
    return used;
}

std::string StoredRanges::GetText(PreferenceStore& store, std::string_view key, std::string_view missing) {
    if (!store.HasKey(key)) return std::string(missing);
    const Row& row = RowOf(key, Kind::Text);
    // A stored text reads the same under any fallback; another type gives the fallback.
    std::string value = store.GetString(key, "a");
    const bool isText = value == store.GetString(key, "b");
    if (isText && value.size() <= High(row)) return value;
    Log::Warning("Stored value " + std::string(key) + " is " +
                 (isText ? std::to_string(value.size()) + " characters long, more than " + Text(High(row))
                         : std::string("not a text")) +
                 "; it is removed");
    store.DeleteKey(key);
    return std::string(missing);
}

void StoredRanges::SetModeCount(int modes) {
    modeCount = std::max(modes, 1);
}

int StoredRanges::ModeCount() {
    return modeCount;
}

} // namespace buzz
