#include "platform/CommittingFolder.h"
#include "FaultyDataFolder.h"
#include "platform/BackgroundWriter.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace buzz {
namespace {

constexpr std::string_view Save = "SavedGame.json";
constexpr std::string_view Prefs = "preferences.json";

// A committing folder over a faulty disk, writing in the frame and retrying at every frame.
std::unique_ptr<CommittingFolder> InFrame(std::shared_ptr<FaultyDataFolder> disk) {
    return std::make_unique<CommittingFolder>(disk, [](GenerationWriter generations) {
        return std::make_unique<InlineCommitWriter>(std::move(generations),
                                                    CommitWriter::Clock::duration::zero());
    });
}

// One action's frame: both files change together.
void Action(CommittingFolder& folder, int n) {
    folder.Write(Save, "save " + std::to_string(n));
    folder.Write(Prefs, "prefs " + std::to_string(n));
    folder.Commit();
}

TEST(CommittingFolderTest, AFrameReachesTheDiskAsOneGenerationAndReadsSeeTheNewestState) {
    auto disk = std::make_shared<FaultyDataFolder>();
    auto folder = InFrame(disk);
    folder->Write(Save, "save 1");
    EXPECT_EQ(folder->Read(Save), "save 1");
    EXPECT_FALSE(disk->Exists(Save)) << "nothing is written before the frame's end";
    folder->Write(Prefs, "prefs 1");
    folder->Commit();
    EXPECT_EQ(folder->Generation(), 1);
    EXPECT_EQ(disk->Read(Save), "save 1");
    EXPECT_EQ(disk->Read(Prefs), "prefs 1");
    // A frame that changes nothing makes no generation; a write of the same bytes is no change.
    const long steps = disk->Steps();
    folder->Write(Save, "save 1");
    folder->Commit();
    EXPECT_EQ(disk->Steps(), steps);
    EXPECT_EQ(folder->Generation(), 1);
    // A removal is committed like a write.
    EXPECT_TRUE(folder->Remove(Prefs));
    EXPECT_FALSE(folder->Exists(Prefs));
    folder->Commit();
    EXPECT_FALSE(disk->Exists(Prefs));
    EXPECT_EQ(disk->Read(Save), "save 1");
}

// A kill at every step of three actions leaves, after the next start, exactly the files
// of one action's end: the one before the step's commit or the one it was writing.
TEST(CommittingFolderTest, AKillAtAnyStepLeavesTheStateBeforeOrAfterAnAction) {
    long stepsOfAll = 0;
    {
        auto disk = std::make_shared<FaultyDataFolder>();
        auto folder = InFrame(disk);
        for (int n = 1; n <= 3; ++n)
            Action(*folder, n);
        stepsOfAll = disk->Steps();
    }
    ASSERT_GT(stepsOfAll, 12);
    for (long cut = 0; cut <= stepsOfAll; ++cut) {
        auto disk = std::make_shared<FaultyDataFolder>();
        {
            auto folder = InFrame(disk);
            disk->DieAfter(cut);
            for (int n = 1; n <= 3; ++n)
                Action(*folder, n);
        }
        auto restarted = std::make_shared<FaultyDataFolder>();
        restarted->Files() = disk->Files();
        auto folder = InFrame(restarted);
        const long long generation = folder->Generation();
        SCOPED_TRACE("killed after step " + std::to_string(cut) + ", found generation " +
                     std::to_string(generation));
        ASSERT_GE(generation, 0);
        ASSERT_LE(generation, 3);
        if (generation == 0) {
            EXPECT_FALSE(folder->Exists(Save));
            EXPECT_FALSE(folder->Exists(Prefs));
        } else {
            EXPECT_EQ(folder->Read(Save), "save " + std::to_string(generation));
            EXPECT_EQ(folder->Read(Prefs), "prefs " + std::to_string(generation));
        }
        EXPECT_TRUE(folder->Recovered().note.empty()) << folder->Recovered().note;
        // And the game goes on from there: the next action is committed whole.
        Action(*folder, 9);
        EXPECT_EQ(restarted->Read(Save), "save 9");
        EXPECT_EQ(restarted->Read(Prefs), "prefs 9");
    }
}

TEST(CommittingFolderTest, AFolderWithoutARecordIsTakenAsGenerationZero) {
    auto disk = std::make_shared<FaultyDataFolder>();
    disk->Files().Write(Save, "old save");
    disk->Files().Write(Prefs, "old prefs");
    auto folder = InFrame(disk);
    EXPECT_EQ(folder->Generation(), 0);
    EXPECT_EQ(folder->Read(Save), "old save");
    EXPECT_EQ(folder->Read(Prefs), "old prefs");
    folder->Write(Save, "new save");
    folder->Commit();
    EXPECT_EQ(disk->Read(Save), "new save");
    EXPECT_EQ(disk->Read(Prefs), "old prefs");
    // The record covers the file read but not changed, too.
    const auto record = CommitRecord::FromJson(*disk->Read(CommitRecord::FileName));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->files.count(std::string(Prefs)), 1u);
}

TEST(CommittingFolderTest, AFileReplacedBehindTheGamesBackFallsBackToTheLastWholeGeneration) {
    auto disk = std::make_shared<FaultyDataFolder>();
    {
        auto folder = InFrame(disk);
        Action(*folder, 1);
        Action(*folder, 2);
    }
    // A pair whose generations disagree: the save is from somewhere else.
    disk->Files().Write(Save, "save from a backup");
    LogCapture capture;
    auto folder = InFrame(disk);
    EXPECT_EQ(folder->Recovered().generation, 1);
    EXPECT_EQ(folder->Read(Save), "save 1");
    EXPECT_EQ(folder->Read(Prefs), "prefs 1");
    EXPECT_EQ(disk->Read(Save), "save 1");
    EXPECT_EQ(disk->Read(Prefs), "prefs 1");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "restored generation 1"));
    // The next commit takes a number no earlier one had.
    Action(*folder, 3);
    EXPECT_EQ(folder->Generation(), 3);
}

class CommittingFolderFaultTest : public ::testing::TestWithParam<int> {};

// A disk that refuses writes keeps nothing from the player: the newest state stays in
// memory and readable, the problem is named, and once the disk takes writes again the
// newest state is written, never an older one.
TEST_P(CommittingFolderFaultTest, AFailingDiskLosesNothingAndCatchesUpWithTheNewestState) {
    auto disk = std::make_shared<FaultyDataFolder>();
    auto folder = InFrame(disk);
    Action(*folder, 1);
    LogCapture capture;
    const std::string reason = std::strerror(GetParam());
    disk->FailWrites(GetParam());
    Action(*folder, 2);
    Action(*folder, 3);
    ASSERT_TRUE(folder->Problem());
    EXPECT_EQ(*folder->Problem(), reason);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Progress can't be saved: " + reason));
    EXPECT_EQ(folder->Read(Save), "save 3");
    EXPECT_EQ(disk->Read(Save), "save 1");
    EXPECT_EQ(disk->Read(Prefs), "prefs 1");
    disk->FailWrites(0);
    folder->Commit(); // the next frame retries
    EXPECT_FALSE(folder->Problem());
    EXPECT_EQ(disk->Read(Save), "save 3");
    EXPECT_EQ(disk->Read(Prefs), "prefs 3");
    auto restarted = InFrame(disk);
    EXPECT_EQ(restarted->Generation(), 3);
}

// A full disk, no permission, an I/O error, a read-only file system.
INSTANTIATE_TEST_SUITE_P(Faults, CommittingFolderFaultTest, ::testing::Values(ENOSPC, EACCES, EIO, EROFS));

// After a failed write the disk is left alone until the pause ends, however many frames
// commit meanwhile; a flush (a quit, a scene change) tries the newest at once.
TEST(CommittingFolderTest, AFailingDiskIsTriedAfterAPauseOrAtAFlushNotEveryFrame) {
    auto disk = std::make_shared<FaultyDataFolder>();
    auto folder = std::make_unique<CommittingFolder>(disk, [](GenerationWriter generations) {
        return std::make_unique<InlineCommitWriter>(std::move(generations), std::chrono::hours(1));
    });
    disk->FailWrites(ENOSPC);
    Action(*folder, 1);
    const long stepsOfTheFailure = disk->Steps();
    for (int n = 2; n <= 50; ++n)
        Action(*folder, n);
    EXPECT_EQ(disk->Steps(), stepsOfTheFailure);
    disk->FailWrites(0);
    folder->Flush();
    EXPECT_FALSE(folder->Problem());
    EXPECT_EQ(disk->Read(Save), "save 50");
    EXPECT_EQ(disk->Read(Prefs), "prefs 50");
}

// The frames hand over generations faster than the writer writes them: it skips to the
// newest each time, never writes an older one after a newer, and ends with the last.
TEST(CommittingFolderTest, TheBackgroundWriterEndsWithTheNewestGeneration) {
    auto disk = std::make_shared<MemoryDataFolder>();
    long long newestOnDisk = 0;
    bool wentBack = false;
    {
        CommittingFolder folder(disk, CommittingFolder::Writing::Background);
        // In the writer's thread, which alone touches the disk until the flush.
        folder.SetWritePointHook([&](long) {
            const std::optional<std::string> record = disk->Read(CommitRecord::FileName);
            if (!record) return;
            const long long generation = CommitRecord::FromJson(*record)->generation;
            wentBack = wentBack || generation < newestOnDisk;
            newestOnDisk = generation;
        });
        for (int n = 1; n <= 200; ++n) {
            folder.Write(Save, "save " + std::to_string(n));
            folder.Write(Prefs, "prefs " + std::to_string(n));
            folder.Commit();
        }
        folder.Flush();
        EXPECT_EQ(disk->Read(Save), "save 200");
        EXPECT_EQ(disk->Read(Prefs), "prefs 200");
        folder.Write(Save, "save 201");
        folder.Commit();
    }
    // Closing the folder waits for what was committed last.
    EXPECT_EQ(disk->Read(Save), "save 201");
    EXPECT_EQ(disk->Read(Prefs), "prefs 200");
    EXPECT_FALSE(wentBack);
    EXPECT_GT(newestOnDisk, 0);
}

// Frames that commit faster than the writer's spacing: after the first write it writes
// none of the generations that come until a flush, which writes the newest at once.
// A write's steps see on the disk what the write before it left there (and its own
// files once they are renamed into place).
TEST(CommittingFolderTest, TheBackgroundWriterSpacesItsWritesAndAFlushWritesTheNewestAtOnce) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads and writes in the frame";
#endif
    auto disk = std::make_shared<MemoryDataFolder>();
    std::set<std::string> seenOnDisk;
    {
        CommittingFolder folder(disk, [](GenerationWriter generations) {
            return std::make_unique<BackgroundWriter>(std::move(generations), CommitWriter::RetryAfter,
                                                      std::chrono::hours(1));
        });
        // In the writer's thread, which alone touches the disk until the flush.
        folder.SetWritePointHook([&](long) { seenOnDisk.insert(disk->Read(Save).value_or("no save")); });
        // Frames a millisecond apart: an unspaced writer would write many of them.
        for (int n = 1; n <= 100; ++n) {
            Action(folder, n);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        folder.Flush();
        EXPECT_EQ(disk->Read(Save), "save 100");
        EXPECT_EQ(disk->Read(Prefs), "prefs 100");
        // The first write may have taken any of the first generations; none came after it
        // but the flush's, whose own renames show at its last steps.
        seenOnDisk.erase("no save");
        seenOnDisk.erase("save 100");
        EXPECT_LE(seenOnDisk.size(), 1u) << "generations written between the first write and the flush";
        Action(folder, 101);
    }
    // Closing the folder does not wait out the spacing either.
    EXPECT_EQ(disk->Read(Save), "save 101");
}

} // namespace
} // namespace buzz
