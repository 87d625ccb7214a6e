#include "platform/DataFolder.h"

#include "platform/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace buzz {
namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class DiskDataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Test cases run in parallel processes: the name must differ between them.
        root_ =
            std::filesystem::temp_directory_path() /
            ("buzz-data-" + std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
        folder_ = std::make_unique<DiskDataFolder>(root_ / "save");
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    std::filesystem::path root_;
    std::unique_ptr<DiskDataFolder> folder_;
};

TEST_F(DiskDataFolderTest, WriteReplacesTheWholeFileAndReportsChanges) {
    std::vector<std::string> changed;
    folder_->SetOnChanged([&](std::string_view name) { changed.emplace_back(name); });
    EXPECT_FALSE(folder_->Exists("SavedGame.json"));
    EXPECT_FALSE(folder_->Read("SavedGame.json").has_value());
    ASSERT_TRUE(folder_->Write("SavedGame.json", std::string(1000, 'x')));
    ASSERT_TRUE(folder_->Write("SavedGame.json", "short"));
    EXPECT_EQ(folder_->Read("SavedGame.json"), "short");
    EXPECT_TRUE(folder_->Exists("SavedGame.json"));
    EXPECT_TRUE(folder_->Remove("SavedGame.json"));
    EXPECT_FALSE(folder_->Remove("SavedGame.json"));
    EXPECT_EQ(changed, (std::vector<std::string>{"SavedGame.json", "SavedGame.json", "SavedGame.json"}));
    // Nothing but the target is left behind.
    ASSERT_TRUE(folder_->Write("a.json", "{}"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_ / "save"))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(DiskDataFolderTest, AKilledOrFailedWriteLeavesTheOldContent) {
    ASSERT_TRUE(folder_->Write("SavedGame.json", "old"));
    // A write killed before its rename leaves a half-written temporary file beside the target.
    const std::filesystem::path temp = root_ / "save" / ".SavedGame.json.tmp";
    std::ofstream(temp) << "{\"half";
    EXPECT_EQ(folder_->Read("SavedGame.json"), "old");
    ASSERT_TRUE(folder_->Write("SavedGame.json", "new"));
    EXPECT_EQ(folder_->Read("SavedGame.json"), "new");
    EXPECT_FALSE(std::filesystem::exists(temp));

    // A write that cannot finish (here: its temporary file cannot be made) keeps the old file.
    std::filesystem::create_directory(temp);
    LogCapture capture;
    EXPECT_FALSE(folder_->Write("SavedGame.json", "newer"));
    EXPECT_EQ(folder_->Read("SavedGame.json"), "new");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SavedGame.json"));
}

TEST_F(DiskDataFolderTest, NamesThatLeaveTheFolderAreRefused) {
    LogCapture capture;
    for (const char* name : {"../escape.json", "sub/file.json", "..", ".", "", "a\\b", "x..y"}) {
        EXPECT_FALSE(folder_->Write(name, "x")) << name;
        EXPECT_FALSE(folder_->Read(name).has_value()) << name;
        EXPECT_FALSE(folder_->Remove(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root_ / "escape.json"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "../escape.json"));
}

TEST_F(DiskDataFolderTest, APipeWhereAFileBelongsIsUnreadableAtOnce) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's file system has no pipes";
#endif
    ASSERT_TRUE(folder_->Write("a.json", "{}"));
    // With no writer at its other end, opening a pipe to read waits for one: the game would hang.
    ASSERT_EQ(::mkfifo((root_ / "save" / "buzzwork-backup.txt").c_str(), 0600), 0);
    const FileRead read = folder_->Fetch("buzzwork-backup.txt");
    EXPECT_EQ(read.status, FileRead::Status::Unreadable);
    EXPECT_EQ(read.reason, "not a regular file");
}

TEST(MemoryDataFolderTest, BehavesLikeTheDiskOne) {
    MemoryDataFolder folder;
    int changes = 0;
    folder.SetOnChanged([&](std::string_view) { ++changes; });
    EXPECT_FALSE(folder.Exists("a"));
    EXPECT_TRUE(folder.Write("a", "1"));
    EXPECT_TRUE(folder.Write("a", "2"));
    EXPECT_EQ(folder.Read("a"), "2");
    EXPECT_TRUE(folder.Remove("a"));
    EXPECT_FALSE(folder.Exists("a"));
    LogCapture capture;
    EXPECT_FALSE(folder.Write("../a", "x"));
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace buzz
