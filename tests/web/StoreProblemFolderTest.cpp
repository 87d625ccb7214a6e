/*
 * Checks that StoreProblemFolder forwards writes, reads and commits to the folder it wraps, and
 * combines that folder's save problem with one from a separate callback. The callback captures a
 * local optional by reference and the inner folder is shared with the test, so either source can
 * change between calls without building a new wrapper.
 */
#include "app/web/StoreProblemFolder.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

// A folder inside that has a save problem of its own.
class FailingFolder final : public DataFolder {
  public:
    bool Exists(std::string_view name) const override { return files.Exists(name); }
    std::optional<std::string> Read(std::string_view name) const override { return files.Read(name); }
    bool Write(std::string_view name, std::string_view content) override {
        return files.Write(name, content);
    }
    bool Remove(std::string_view name) override { return files.Remove(name); }
    std::string PathOf(std::string_view name) const override { return files.PathOf(name); }
    // Only counts calls: writes have already reached the memory folder by then, so content can be
    // read back before a commit.
    void Commit() override { ++commits; }
    std::optional<std::string> SaveProblem() const override { return problem; }
    MemoryDataFolder files;
    std::optional<std::string> problem;
    int commits = 0;
};

TEST(StoreProblemFolderTest, PassesTheFilesThroughAndReportsTheFoldersProblemBeforeTheStores) {
    auto inner = std::make_shared<FailingFolder>();
    std::optional<std::string> store;
    StoreProblemFolder folder(inner, [&] { return store; });
    ASSERT_TRUE(folder.Write("SavedGame.json", "{}"));
    EXPECT_EQ(inner->files.Read("SavedGame.json"), "{}");
    EXPECT_EQ(folder.Fetch("SavedGame.json").content, "{}");
    folder.Commit();
    EXPECT_EQ(inner->commits, 1);

    EXPECT_FALSE(folder.SaveProblem());
    store = "QuotaExceededError";
    EXPECT_EQ(folder.SaveProblem(), "QuotaExceededError");
    // The store's error is still set here, which makes this a test of precedence: with both
    // present, the inner folder's problem is reported.
    inner->problem = "No space left on device";
    EXPECT_EQ(folder.SaveProblem(), "No space left on device");
    store.reset();
    inner->problem.reset();
    EXPECT_FALSE(folder.SaveProblem());
}

} // namespace
} // namespace buzz
