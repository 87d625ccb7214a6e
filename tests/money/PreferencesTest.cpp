// The stored progress: defaults, per-mode keys taken at the moment of access, the
// save-all-on-set rule and the full wipe of Reset.
#include "money/Preferences.h"
#include "MoneyFixture.h"
#include "apiary/ProcessManager.h"
#include "platform/PreferenceStore.h"

#include <string>

namespace buzz {
namespace {

using PreferencesTest = testing::MoneyTest;

// Checks how progress values map to keys in the preference store. Keys in the first list get the
// current mode's number appended, as in beeCount2, while those in the second are shared by all
// modes. The tests write through Preferences and look in the store, or the other way round, moving
// ProcessManager::CurrentMode in between. A setter writes the whole set for the mode at once, so
// it has to carry over what the store already holds.
const char* const PerModeKeys[] = {"UnlockMode",   "FirstTimeValueSave", "timermint",    "FirstTimeGameStart",
                                   "boosterindex", "beeCount",           "earningLevel", "perHeadEarn",
                                   "speedLevel",   "plantLevel",         "FlowerLevel"};
const char* const SharedKeys[] = {"SaveMode", "TotalSpeedLevel", "EXPPoint", "ExpLevel", "TotalBeeCount"};

TEST_F(PreferencesTest, FreshStoreGivesTheDefaults) {
    const Preferences p = Preferences::Instance();
    EXPECT_EQ(p.BeeCount(), 1);
    EXPECT_EQ(p.EarningLevel(), 1);
    EXPECT_EQ(p.SpeedLevel(), 1.0f);
    EXPECT_EQ(p.PlantLevel(), 2);
    EXPECT_EQ(p.FlowerLevel(), 0);
    EXPECT_EQ(p.PerHeadEarn(), 500);
    EXPECT_EQ(p.ExpPoint(), 0);
    EXPECT_EQ(p.ExpLevel(), 1);
    EXPECT_EQ(p.TotalBeeCount(), 1);
    EXPECT_EQ(p.TotalSpeedLevel(), 1.0f);
    EXPECT_EQ(p.ModeSave(), 0);
    EXPECT_EQ(p.BoosterIndex(), -1);
    EXPECT_EQ(p.TimerMint(), -1);
    EXPECT_EQ(p.FirstTimeGameStart(), 0);
    EXPECT_EQ(p.FirstTimeModeValueSave(), 0);
    EXPECT_EQ(p.UnlockModeCheck(), 0);
    // Reading alone writes nothing.
    EXPECT_FALSE(Store().HasKey("beeCount0"));
    // Defaults are handed out on reading and not stored, so a key's absence still means the value
    // was never set.
    EXPECT_EQ(Store().SaveCount(), 0);
}

// No test puts the mode back afterwards: each builds a new Application, and that sets CurrentMode
// to 0.
TEST_F(PreferencesTest, PerModeKeysFollowTheCurrentMode) {
    ProcessManager::CurrentMode = 2;
    Preferences::Instance().SetBeeCount(7);
    EXPECT_EQ(Store().GetInt("beeCount2"), 7);
    EXPECT_FALSE(Store().HasKey("beeCount0"));
    ProcessManager::CurrentMode = 0;
    EXPECT_EQ(Preferences::Instance().BeeCount(), 1);
    ProcessManager::CurrentMode = 2;
    EXPECT_EQ(Preferences::Instance().BeeCount(), 7);
}

// The experience points are shared by all modes, yet setting them also writes the eleven keys of
// mode 4. The keys of mode 0 must stay absent.
TEST_F(PreferencesTest, OneSetterStoresEveryValueOfTheModeAndSavesOnce) {
    ProcessManager::CurrentMode = 4;
    Preferences::Instance().SetExpPoint(3);
    for (const char* key : PerModeKeys) {
        EXPECT_TRUE(Store().HasKey(std::string(key) + "4")) << key;
        EXPECT_FALSE(Store().HasKey(std::string(key) + "0")) << key;
    }
    for (const char* key : SharedKeys)
        EXPECT_TRUE(Store().HasKey(key)) << key;
    // Values nobody set are written as their defaults, so from here on they are stored numbers.
    EXPECT_EQ(Store().GetInt("perHeadEarn4"), 500);
    EXPECT_EQ(Store().GetInt("timermint4"), -1);
    EXPECT_EQ(Store().GetInt("plantLevel4"), 2);
    EXPECT_EQ(Store().GetInt("EXPPoint"), 3);
    // Sixteen values are written but the store is saved once.
    EXPECT_EQ(Store().SaveCount(), 1);
}

// Exact comparison is right here because the floats are stored and read back with no arithmetic in
// between.
TEST_F(PreferencesTest, FloatValuesUseFloatKeys) {
    Preferences::Instance().SetSpeedLevel(1.3f);
    Preferences::Instance().SetTotalSpeedLevel(2.7f);
    EXPECT_EQ(Store().GetFloat("speedLevel0"), 1.3f);
    EXPECT_EQ(Store().GetFloat("TotalSpeedLevel"), 2.7f);
    EXPECT_EQ(Preferences::Instance().SpeedLevel(), 1.3f);
    EXPECT_EQ(Preferences::Instance().TotalSpeedLevel(), 2.7f);
}

TEST_F(PreferencesTest, ValuesWrittenStraightToTheStoreAreSeenAndKept) {
    Store().SetInt("perHeadEarn0", 1234);
    EXPECT_EQ(Preferences::Instance().PerHeadEarn(), 1234);
    // This setter rewrites perHeadEarn0 too. Had it used the default of 500 in place of the stored
    // 1234, the direct write would be lost.
    Preferences::Instance().SetFlowerLevel(5);
    EXPECT_EQ(Store().GetInt("perHeadEarn0"), 1234);
    EXPECT_EQ(Store().GetInt("FlowerLevel0"), 5);
    // Within what the game writes, what the store holds is what the game reads; outside,
    // the value is clamped (StoredRangesTest has the whole table).
    Store().SetInt("beeCount0", -3);
    // The value goes to the nearest allowed number, 0, and not to the default of 1.
    EXPECT_EQ(Preferences::Instance().BeeCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "beeCount0"));
}

// The object is made in mode 0 and used in mode 1. Its key must come from the mode at the write,
// or beeCount0 would appear.
TEST_F(PreferencesTest, AnObjectWritesUnderTheModeCurrentAtTheSave) {
    Preferences p = Preferences::Instance();
    ProcessManager::CurrentMode = 1;
    p.SetBeeCount(9);
    EXPECT_EQ(Store().GetInt("beeCount1"), 9);
    EXPECT_FALSE(Store().HasKey("beeCount0"));
}

TEST_F(PreferencesTest, ResetWipesTheWholeStore) {
    Preferences::Instance().SetBeeCount(4);
    // Sound and lastsavedate10 are in neither key list, so their loss shows that Reset clears more
    // than its own values.
    Store().SetInt("Sound", 1);
    Store().SetString("lastsavedate10", "5248");
    const long saves = Store().SaveCount();
    Preferences p = Preferences::Instance();
    p.Reset();
    // This read comes before the key checks on purpose useful order: it returns the default and
    // must not put beeCount0 back.
    EXPECT_EQ(p.BeeCount(), 1);
    for (const char* key : {"Sound", "lastsavedate10", "beeCount0", "SaveMode"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().SaveCount(), saves + 1);
}

// Reads are kept between calls; every way the store or the mode can change shows at once.
TEST_F(PreferencesTest, EveryChangeShowsInTheNextRead) {
    struct Case {
        const char* change;
        // A plain function pointer is enough because none of the lambdas captures anything; the
        // store is passed in.
        void (*apply)(PreferenceStore& store);
        int beeCount;
    };
    // The results tell the causes apart: 4 can only come from beeCount1, and 1 is the default. A
    // float stored over the integer key no longer reads as an integer, so that row gives 1 and not
    // 2.
    const Case cases[] = {
        {"set through the store", [](PreferenceStore& store) { store.SetInt("beeCount0", 9); }, 9},
        {"float set over it", [](PreferenceStore& store) { store.SetFloat("beeCount0", 2.0f); }, 1},
        {"key deleted", [](PreferenceStore& store) { store.DeleteKey("beeCount0"); }, 1},
        {"everything deleted", [](PreferenceStore& store) { store.DeleteAll(); }, 1},
        {"set by another reader", [](PreferenceStore&) { Preferences::Instance().SetBeeCount(6); }, 6},
        {"mode changed", [](PreferenceStore&) { ProcessManager::CurrentMode = 1; }, 4},
        {"store reset", [](PreferenceStore& store) { Preferences(store).Reset(); }, 1},
    };
    for (const Case& c : cases) {
        // One row leaves the mode at 1 and others leave keys behind, so every row starts again
        // from mode 0 and the same two keys.
        ProcessManager::CurrentMode = 0;
        Store().DeleteAll();
        Store().SetInt("beeCount0", 3);
        Store().SetInt("beeCount1", 4);
        // This read is part of the setup: it gives Preferences a value to keep, so a change that
        // went unnoticed would still return 3 below.
        ASSERT_EQ(Preferences::Instance().BeeCount(), 3) << c.change;
        c.apply(Store());
        EXPECT_EQ(Preferences::Instance().BeeCount(), c.beeCount) << c.change;
    }
}

} // namespace
} // namespace buzz
