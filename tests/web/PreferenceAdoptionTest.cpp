/*
 * Checks how saved preferences move from an old store to a new folder in two steps. Begin copies
 * the listed files across, and Committed deletes the old ones once it is told that the new folder
 * was really saved. Owed reports whether that clean-up is still outstanding. At every point in
 * between, at least one good copy must exist.
 */
#include "app/web/PreferenceAdoption.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

// A folder that refuses every write, like a store that is full.
class RefusingFolder final : public DataFolder {
  public:
    // Everything but Write goes to the in-memory folder, so only the copying step can fail.
    bool Exists(std::string_view name) const override { return files.Exists(name); }
    std::optional<std::string> Read(std::string_view name) const override { return files.Read(name); }
    bool Write(std::string_view, std::string_view) override { return false; }
    bool Remove(std::string_view name) override { return files.Remove(name); }
    std::string PathOf(std::string_view name) const override { return files.PathOf(name); }
    MemoryDataFolder files;
};

// Only these names are moved or removed; any other entry in the old store must be left alone.
const std::vector<std::string> Names{"preferences.json", "preferences.json.broken"};

TEST(PreferenceAdoptionTest, MovesTheOldCopyInAndRemovesItOnlyAfterASuccessfulCommit) {
    MemoryDataFolder old, folder;
    old.Write("preferences.json", R"({"speed":3})");
    old.Write("preferences.json.broken", "{not json");
    old.Write("other", "stays");
    PreferenceAdoption adoption(old, folder, Names);
    // Begin only copies, so both stores hold the files until a commit succeeds.
    ASSERT_TRUE(adoption.Begin());
    EXPECT_EQ(folder.Read("preferences.json"), R"({"speed":3})");
    EXPECT_EQ(folder.Read("preferences.json.broken"), "{not json");
    EXPECT_TRUE(adoption.Owed());

    // A failed commit (the tab may close next) keeps the old copies for the next start.
    adoption.Committed(false);
    EXPECT_TRUE(old.Exists("preferences.json"));
    EXPECT_TRUE(adoption.Owed());

    adoption.Committed(true);
    EXPECT_FALSE(old.Exists("preferences.json"));
    EXPECT_FALSE(old.Exists("preferences.json.broken"));
    EXPECT_EQ(old.Read("other"), "stays");
    EXPECT_FALSE(adoption.Owed());
}

TEST(PreferenceAdoptionTest, AFolderThatHasItsCopyAlreadyKeepsItAndTheStaleOldCopyGoes) {
    // A move whose clean-up never happened; the game played on with the folder's copy.
    MemoryDataFolder old, folder;
    old.Write("preferences.json", R"({"speed":3})");
    folder.Write("preferences.json", R"({"speed":7})");
    PreferenceAdoption adoption(old, folder, Names);
    ASSERT_TRUE(adoption.Begin());
    // The folder's 7 is newer than the old store's 3, so copying over it would lose progress.
    EXPECT_EQ(folder.Read("preferences.json"), R"({"speed":7})");
    adoption.Committed(true);
    EXPECT_FALSE(old.Exists("preferences.json"));
}

TEST(PreferenceAdoptionTest, NothingToMoveOwesNothingAndACopyThatCannotBeWrittenRemovesNothing) {
    MemoryDataFolder empty, folder;
    PreferenceAdoption none(empty, folder, Names);
    // Having nothing to move counts as success, and no empty file is created.
    EXPECT_TRUE(none.Begin());
    EXPECT_FALSE(none.Owed());
    EXPECT_FALSE(folder.Exists("preferences.json"));

    MemoryDataFolder old;
    old.Write("preferences.json", R"({"speed":3})");
    RefusingFolder full;
    PreferenceAdoption refused(old, full, Names);
    LogCapture log;
    EXPECT_FALSE(refused.Begin());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not move"));
    // Even a successful commit must not delete the old copy here, because it is the only one:
    // Begin never managed to write the new one.
    refused.Committed(true);
    EXPECT_EQ(old.Read("preferences.json"), R"({"speed":3})");
}

} // namespace
} // namespace buzz
