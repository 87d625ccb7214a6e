// Real kills on a real disk: a child process commits actions through the background
// writer and is killed (SIGKILL) just before a chosen step touches the disk; the next
// start must find both files of one and the same action.
#include "platform/CommittingFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// The browser build has no processes to kill.
#ifndef __EMSCRIPTEN__
namespace buzz {
namespace {

constexpr std::string_view Save = "SavedGame.json";
constexpr std::string_view Prefs = "preferences.json";
constexpr int Actions = 4;

// The child's run: Actions actions, each changing both files, killed at step `killAt`.
[[noreturn]] void PlayAndDie(const std::filesystem::path& root, long killAt) {
    {
        CommittingFolder folder(std::make_shared<DiskDataFolder>(root),
                                CommittingFolder::Writing::Background);
        folder.SetWritePointHook([killAt](long point) {
            if (point == killAt) std::raise(SIGKILL);
        });
        for (int n = 1; n <= Actions; ++n) {
            // Big enough that a torn write would show.
            folder.Write(Save, std::string(5000, static_cast<char>('a' + n)));
            folder.Write(Prefs, "prefs " + std::to_string(n));
            folder.Commit();
            folder.Flush();
        }
    }
    _exit(0);
}

TEST(CommitKillTest, AKilledProcessLeavesOneWholeActionAtEveryStep) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("buzz-kill-" + std::to_string(std::random_device{}()));
    bool ranToTheEnd = false;
    for (long killAt = 1; !ranToTheEnd && killAt < 200; ++killAt) {
        std::filesystem::remove_all(root);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayAndDie(root, killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ranToTheEnd = WIFEXITED(status);
        ASSERT_TRUE(ranToTheEnd || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

        CommittingFolder folder(std::make_shared<DiskDataFolder>(root), CommittingFolder::Writing::InFrame);
        const long long n = folder.Generation();
        SCOPED_TRACE("killed at step " + std::to_string(killAt) + ", found generation " + std::to_string(n));
        ASSERT_LE(n, Actions);
        EXPECT_TRUE(!ranToTheEnd || n == Actions);
        if (n == 0) {
            EXPECT_FALSE(folder.Exists(Save));
            EXPECT_FALSE(folder.Exists(Prefs));
        } else {
            EXPECT_EQ(folder.Read(Save), std::string(5000, static_cast<char>('a' + n)));
            EXPECT_EQ(folder.Read(Prefs), "prefs " + std::to_string(n));
        }
        EXPECT_TRUE(folder.Recovered().note.empty()) << folder.Recovered().note;
    }
    EXPECT_TRUE(ranToTheEnd);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace buzz
#endif
