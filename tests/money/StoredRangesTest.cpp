// The stored values' table: hostile values are clamped into what the game writes, with
// one warning naming the key and the store repaired; the table's own ends pass untouched.
#include "money/StoredRanges.h"
#include "MoneyFixture.h"
#include "money/OwedPayouts.h"
#include "money/Preferences.h"
#include "platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace buzz {
namespace {

using StoredRangesTest = testing::MoneyTest;

// Puts hostile, extreme and absent values into the preference store and reads them back through
// StoredRanges. A key leads to its table row, and the row's kind and ends decide whether the value
// passes, is clamped or counts as missing. Reading can therefore change the store: after a bad
// value the next read must be quiet, which the tests check by clearing the log in between.
// SetModeCount moves the upper end for SaveMode, so tests that depend on it call it first.
// Preferences and OwedPayouts are checked on top of the same table.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

using Stored = std::variant<int, float, std::string>;

// The expected value is a double so that one table can hold the results of both integer and float
// keys.
struct HostileCase {
    const char* key;
    Stored stored;
    /// What a read with the key's missing-key default gives.
    double expected;
};

// The setter follows the type held by the value and not the type of the key's row. That lets a
// case store text under an integer key.
void Put(PreferenceStore& store, const char* key, const Stored& value) {
    if (const int* i = std::get_if<int>(&value))
        store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

// The row's kind picks the getter. Both getters get 1 as default, so a case that expects 1 for a
// NaN or a value of the wrong type expects that default.
double Read(PreferenceStore& store, const char* key) {
    const StoredRanges::Row* row = StoredRanges::Find(key);
    EXPECT_NE(row, nullptr) << key;
    // The check above records a failure but does not stop, so the row is tested again before it is
    // used.
    if (row && row->kind == StoredRanges::Kind::Float) return StoredRanges::GetFloat(store, key, 1.0f);
    return StoredRanges::GetInt(store, key, 1);
}

TEST_F(StoredRangesTest, HostileValuesAreClampedOnceWithAWarningNamingTheKey) {
    StoredRanges::SetModeCount(5);
    // Five modes give SaveMode the range 0 to 4, so 5 becomes 4 and -1 becomes 0. An infinity is
    // clamped to the nearer end like any large number, while NaN has no nearer end and gives the
    // default.
    const HostileCase cases[] = {
        // The mode stays within the content's modes.
        {"SaveMode", IntMax, 4},
        {"SaveMode", 5, 4},
        {"SaveMode", -1, 0},
        {"SaveMode", IntMin, 0},
        // Flags are 0 or 1.
        {"UnlockMode3", 2, 1},
        {"FirstTimeGameStart0", -5, 0},
        {"FirstTimeValueSave12", IntMax, 1},
        // Counts and points are non-negative and far from overflow.
        {"beeCount0", IntMax, StoredRanges::CountCeiling},
        {"beeCount0", -3, 0},
        {"TotalBeeCount", IntMax, StoredRanges::CountCeiling},
        {"earningLevel4", IntMin, 0},
        {"ExpLevel", 0, 1},
        {"ExpLevel", IntMax, StoredRanges::CountCeiling},
        {"EXPPoint", -1, 0},
        {"EXPPoint", IntMax, StoredRanges::PointCeiling},
        {"perHeadEarn2", IntMax, StoredRanges::EarningCeiling},
        {"perHeadEarn2", -500, 0},
        // Plants and flowers up to what the panel stores at its caps.
        {"plantLevel0", 19, 18},
        {"FlowerLevel0", 55, 54},
        // -1 means "none" for the store booster and its minutes.
        {"timermint0", -2, -1},
        {"timermint0", IntMax, StoredRanges::MinuteCeiling},
        {"boosterindex1", IntMin, -1},
        // Speeds are finite and up to the apiary's cap, plus the step taken just below it.
        {"speedLevel0", Inf, 5.1f},
        {"speedLevel0", -Inf, 0},
        {"speedLevel0", NaN, 1},
        {"speedLevel0", 1e30f, 5.1f},
        {"TotalSpeedLevel", NaN, 1},
        {"TotalSpeedLevel", std::numeric_limits<float>::max(), 51},
        // A value of the other type reads as missing.
        {"beeCount0", std::string("7"), 1},
        {"beeCount0", 7.0f, 1},
        {"speedLevel0", 2, 1},
    };
    for (const HostileCase& c : cases) {
        // Keys repeat in the table, so the position is added to tell their cases apart.
        SCOPED_TRACE(std::string(c.key) + " case " + std::to_string(&c - cases));
        // Otherwise the repaired value of an earlier case would still be in the store.
        Store().DeleteAll();
        Put(Store(), c.key, c.stored);
        log.Clear();
        EXPECT_FLOAT_EQ(Read(Store(), c.key), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        // The space after the key makes the match exact: beeCount1 would otherwise also be found
        // in a warning about beeCount12.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Stored value ") + c.key + " "));
        // The clamped value is what the store holds now, so the next read is quiet.
        log.Clear();
        EXPECT_FLOAT_EQ(Read(Store(), c.key), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST_F(StoredRangesTest, BothEndsOfEveryRowAndMissingKeysReadUnchangedAndQuietly) {
    StoredRanges::SetModeCount(5);
    for (const StoredRanges::Row& row : StoredRanges::Table()) {
        // Keys kept per mode need a number behind the stem; 3 lies within the five modes set
        // above.
        const std::string key = std::string(row.stem) + (row.perMode ? "3" : "");
        SCOPED_TRACE(key);
        // The upper end comes from a function because it is not the same for all settings: the one
        // for SaveMode follows the mode count.
        for (const double end : {row.low, StoredRanges::High(row)}) {
            if (row.kind == StoredRanges::Kind::Text) {
                // For a text the ends are lengths, so an end of 4 is tried with four brackets.
                const std::string text(static_cast<std::size_t>(end), '[');
                Store().SetString(key, text);
                EXPECT_EQ(StoredRanges::GetText(Store(), key, "-"), text);
            } else if (row.kind == StoredRanges::Kind::Float) {
                Store().SetFloat(key, static_cast<float>(end));
                // Both sides go through the same cast to float. An end such as 5.1 has no exact
                // float, and comparing it with the double would fail.
                EXPECT_EQ(StoredRanges::GetFloat(Store(), key, 1.0f), static_cast<float>(end));
            } else {
                Store().SetInt(key, static_cast<int>(end));
                EXPECT_EQ(StoredRanges::GetInt(Store(), key, 1), static_cast<int>(end));
            }
        }
        Store().DeleteKey(key);
        // A missing key gives the caller's default, even one the game never stores.
        if (row.kind == StoredRanges::Kind::Text)
            EXPECT_EQ(StoredRanges::GetText(Store(), key, "-"), "-");
        else if (row.kind == StoredRanges::Kind::Float)
            EXPECT_EQ(StoredRanges::GetFloat(Store(), key, -7.0f), -7.0f);
        else
            EXPECT_EQ(StoredRanges::GetInt(Store(), key, -7), -7);
        // Handing out the default must not store it.
        EXPECT_FALSE(Store().HasKey(key));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(StoredRangesTest, AnOverlongTextOrAValueOfAnotherTypeUnderATextKeyIsRemoved) {
    const std::string key(OwedPayouts::Key);
    // 65537 characters, one more than 64 * 1024.
    Store().SetString(key, std::string(64 * 1024 + 1, '['));
    EXPECT_EQ(StoredRanges::GetText(Store(), key, "none"), "none");
    Store().SetInt(key, 3);
    EXPECT_EQ(StoredRanges::GetText(Store(), key, "none"), "none");
    EXPECT_FALSE(Store().HasKey(key));
    // One warning for the length and one for the type. The integer could be judged on its own
    // because it replaced whatever the first read had left.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored value OwedPayouts is 65537 characters long"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored value OwedPayouts is not a text"));
    // Owed payouts read through the table: nothing owed, and the game goes on.
    Store().SetString(key, std::string(70'000, '['));
    EXPECT_TRUE(OwedPayouts::Instance().All().empty());
}

TEST_F(StoredRangesTest, WithoutContentTheModeStaysWithinTheMoneyRecordsModes) {
    Store().SetInt("SaveMode", 9);
    // Ten modes are numbered 0 to 9, so 9 is the last value that passes and 10 is the first to be
    // clamped.
    EXPECT_EQ(Preferences::Instance().ModeSave(), 9);
    Store().SetInt("SaveMode", 10);
    EXPECT_EQ(Preferences::Instance().ModeSave(), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored value SaveMode = 10 is outside 0 to 9; using 9"));
}

TEST_F(StoredRangesTest, KeysAreFoundByStemAndModeSuffixOnly) {
    EXPECT_NE(StoredRanges::Find("beeCount0"), nullptr);
    // Any whole number is accepted behind a per-mode stem, even one beyond the modes in use. A
    // bare stem, a letter or a minus sign is not, and SaveMode takes no number at all.
    EXPECT_NE(StoredRanges::Find("beeCount17"), nullptr);
    EXPECT_NE(StoredRanges::Find("SaveMode"), nullptr);
    for (const char* unknown : {"beeCount", "beeCountX", "beeCount-1", "SaveMode0", "savemode", "Sound", ""})
        EXPECT_EQ(StoredRanges::Find(unknown), nullptr) << unknown;
}

TEST_F(StoredRangesTest, AHostileStoreGivesPreferencesOnlyValuesTheGameWrites) {
    StoredRanges::SetModeCount(5);
    for (const StoredRanges::Row& row : StoredRanges::Table()) {
        const std::string key = std::string(row.stem) + (row.perMode ? "0" : "");
        // Float rows get infinity and the others the largest integer. For a text row that integer
        // is a value of the wrong type.
        if (row.kind == StoredRanges::Kind::Float)
            Store().SetFloat(key, Inf);
        else
            Store().SetInt(key, IntMax);
    }
    const Preferences p = Preferences::Instance();
    EXPECT_EQ(p.ModeSave(), 4);
    EXPECT_EQ(p.BeeCount(), StoredRanges::CountCeiling);
    EXPECT_EQ(p.FlowerLevel(), 54);
    EXPECT_EQ(p.UnlockModeCheck(), 1);
    EXPECT_FLOAT_EQ(p.SpeedLevel(), 5.1f);
    // Counts one warning per repaired value, so the number has to be adjusted when Preferences
    // reads more or fewer keys.
    EXPECT_EQ(log.Count(LogLevel::Warning), 16);
    // Preferences' own save writes the clamped values back.
    Preferences(p).SetExpPoint(3);
    EXPECT_EQ(Store().GetInt("SaveMode"), 4);
    EXPECT_EQ(Store().GetInt("TotalBeeCount"), StoredRanges::CountCeiling);
}

#ifndef __EMSCRIPTEN__
TEST(StoredRangesDeathTest, AStoredValueReadWithoutARowOfItsTypeStopsTheDevBuild) {
#ifdef NDEBUG
    // The check is an assertion, which NDEBUG removes, so there is no death to observe in such a
    // build.
    GTEST_SKIP() << "release builds read it unchecked and go on";
#else
    // This style runs the test binary anew for each death check instead of going on in a forked
    // copy, which is more reliable when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MemoryPreferenceStore store;
    // Two different mistakes: the first key has no row at all, while the second has an integer row
    // but is stored and read as a float.
    store.SetInt("coinsOfANewFeature0", 3);
    store.SetFloat("beeCount0", 3.0f);
    // EXPECT_DEATH searches the dying process's error output for this text, so it must change
    // along with the assertion's wording.
    const char* const message = "every value the game reads from the store has a row of its type";
    EXPECT_DEATH(StoredRanges::GetInt(store, "coinsOfANewFeature0", 0), message);
    EXPECT_DEATH(StoredRanges::GetFloat(store, "beeCount0", 0.0f), message);
#endif
}
#endif

} // namespace
} // namespace buzz
