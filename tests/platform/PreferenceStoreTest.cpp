/*
 * Checks a key-value store for settings, first in memory and then kept as a file in a folder that
 * itself lives in memory. Values have a type, and reading one as another type gives the default
 * passed in. Opening a second file store on the same folder plays the next start of the program:
 * it sees only what Save wrote. The rest covers files that are damaged, edited by hand or absent.
 */
#include "platform/PreferenceStore.h"

#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace buzz {
namespace {

TEST(PreferenceStoreTest, ValuesByKeyWithDefaultsAndTypes) {
    MemoryPreferenceStore store;
    EXPECT_EQ(store.GetInt("Sound"), 0);
    EXPECT_EQ(store.GetInt("mint", 10), 10);
    EXPECT_EQ(store.GetString("lastsavedate10", "1"), "1");
    store.SetInt("Sound", 1);
    store.SetFloat("Speed", 1.5f);
    store.SetString("Name", "hive");
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_EQ(store.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(store.GetString("Name"), "hive");
    // A key of another type reads as the default.
    EXPECT_EQ(store.GetInt("Speed", -1), -1);
    EXPECT_EQ(store.GetString("Sound", "d"), "d");
    // Setting a key with another type replaces the old value, so the integer 1 is gone and the
    // read below gives its default.
    store.SetString("Sound", "now text");
    EXPECT_EQ(store.GetInt("Sound", 7), 7);
    EXPECT_TRUE(store.HasKey("Name"));
    store.DeleteKey("Name");
    EXPECT_FALSE(store.HasKey("Name"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Speed"));
    store.Save();
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST(PreferenceStoreTest, FileStoreReadsBackBitForBit) {
    MemoryDataFolder folder;
    // Values that text easily loses: the sign of zero, the smallest and largest floats, and
    // infinity, for which JSON has no number. The literal 16777217 becomes 16777216 as a float, a
    // whole value that must still come back as a float.
    const float floats[] = {0.1f,
                            1 / 3.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            16777217.0f,
                            std::numeric_limits<float>::infinity()};
    {
        // This store is gone before the next one opens, so what is read later can only come from
        // the folder.
        FilePreferenceStore store(folder);
        for (size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        store.SetInt("i", -2147483647 - 1);
        store.SetString("lastsavedate10", "-8585000000000000000");
        store.SetString("weird \"key\"", "line\nbreak");
        store.Save();
    }
    FilePreferenceStore store(folder);
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float read = store.GetFloat("f" + std::to_string(i), 42.0f);
        // Bytes are compared because == would accept 0.0f for -0.0f.
        EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof(float)), 0) << i;
    }
    EXPECT_EQ(store.GetInt("i"), -2147483647 - 1);
    EXPECT_EQ(store.GetString("lastsavedate10"), "-8585000000000000000");
    EXPECT_EQ(store.GetString("weird \"key\""), "line\nbreak");
    EXPECT_EQ(store.GetInt("f0", 5), 5); // a float stays a float
}

// The cut-off text is copied under another name before anything is saved, so the next Save cannot
// destroy it.
TEST(PreferenceStoreTest, BrokenFileGivesAnEmptyStoreAndIsKeptAside) {
    MemoryDataFolder folder;
    folder.Write("preferences.json", "{\"Sound\": 1,");
    // Has to exist before the store, which reads the file and warns in its constructor.
    LogCapture capture;
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("Sound"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "preferences.json"));
    EXPECT_EQ(folder.Read("preferences.json.broken"), "{\"Sound\": 1,");
    store.SetInt("Music", 1);
    store.Save();
    EXPECT_EQ(FilePreferenceStore(folder).GetInt("Music"), 1);
}

// 1e300 is far above the largest float, about 3.4e38. Only that key is lost; the others in the
// file are still read.
TEST(PreferenceStoreTest, AHandEditedFloatNoFloatHoldsIsDropped) {
    MemoryDataFolder folder;
    folder.Write("preferences.json", R"({"speedLevel0": 1e300, "Music": 1})");
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("speedLevel0"));
    EXPECT_EQ(store.GetInt("Music"), 1);
}

// A missing file is the normal first start, so nothing is logged, and Save creates the file even
// with no values set.
TEST(PreferenceStoreTest, MissingFileGivesAnEmptyStoreQuietly) {
    MemoryDataFolder folder;
    LogCapture capture;
    FilePreferenceStore store(folder, "prefs.json");
    EXPECT_FALSE(store.HasKey("Sound"));
    EXPECT_TRUE(capture.Entries().empty());
    store.Save();
    EXPECT_TRUE(folder.Exists("prefs.json"));
}

} // namespace
} // namespace buzz
