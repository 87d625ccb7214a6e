/*
 * Runs the log against real files in a temporary folder and reads them back line by line. The
 * tests cover rotation at a size limit, lines still queued when the log is destroyed, and a folder
 * that does not exist. A line may stay queued for a while, so the files are examined only after a
 * Flush or once the log's scope has ended.
 */
#include "platform/AppendOnlyLog.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace buzz {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AppendOnlyLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("buzz-append-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that never reached TearDown may have left; old lines would otherwise
        // be mixed with the new ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// A small limit, many lines: the file never passes it, a full file moves aside whole, and
// the two files together hold the newest lines in order, each line whole.
TEST_F(AppendOnlyLogTest, RotatesAtTheLimitKeepingTheNewestLinesWhole) {
    const std::filesystem::path path = folder / "events.jsonl";
    constexpr std::uintmax_t limit = 1000;
    {
        AppendOnlyLog log(path, limit);
        for (int i = 0; i < 100; ++i) {
            std::ostringstream line;
            // The padding runs from 40 to 56 characters, so line ends do not fall at a regular
            // distance from the limit. All hundred lines come to over 5 KB, which forces several
            // rotations at 1000 bytes.
            line << "line " << i << " " << std::string(static_cast<size_t>(40 + i % 17), 'x');
            log.Append(line.str());
        }
        log.Flush();
        EXPECT_LE(std::filesystem::file_size(path), limit);
        EXPECT_LE(std::filesystem::file_size(log.RotatedPath()), limit);
    }
    // The rotated file holds the older lines, so it goes first and the current file is added after
    // it.
    std::vector<std::string> lines = LinesOf(folder / "events.jsonl.1");
    const std::vector<std::string> newest = LinesOf(path);
    lines.insert(lines.end(), newest.begin(), newest.end());
    // Must stop the test on failure, because front() below is undefined on an empty vector.
    ASSERT_GE(lines.size(), 10u);
    const int first = std::stoi(lines.front().substr(5));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int n = first + static_cast<int>(i);
        EXPECT_EQ(lines[i],
                  "line " + std::to_string(n) + " " + std::string(static_cast<size_t>(40 + n % 17), 'x'));
    }
    EXPECT_EQ(lines.back().substr(0, 8), "line 99 ");
}

TEST_F(AppendOnlyLogTest, LinesQueuedAtTheEndAreWrittenBeforeItGoes) {
    const std::filesystem::path path = folder / "events.jsonl";
    {
        AppendOnlyLog log(path);
        log.Append("kept");
    }
    {
        // Opens the same path again: the earlier line must survive, so the log has to append and
        // not truncate.
        AppendOnlyLog log(path);
        log.Append("appended");
    }
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"kept", "appended"}));
}

TEST_F(AppendOnlyLogTest, AFolderThatCannotBeWrittenWarnsOnceAndLosesOnlyItsLines) {
    LogCapture capture;
    AppendOnlyLog log(folder / "missing" / "events.jsonl");
    for (int i = 0; i < 3; ++i) {
        log.Append("lost");
        // Flushing each time makes three separate failed writes, yet only one warning may come of
        // them.
        log.Flush();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Could not write"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace buzz
