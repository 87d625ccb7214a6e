/*
 * Checks where log lines go: to the innermost capture if there is one, otherwise to the current
 * printer. Captures work by scope, so each test opens and closes them with braces. The printer is
 * shared by the whole process.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

TEST(LogTest, CapturesNestAndRestoreTheOuterOne) {
    LogCapture outer;
    Log::Info("first");
    {
        LogCapture inner;
        Log::Warning("inner warning");
        Log::Error("inner error");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "inner"));
        EXPECT_EQ(inner.Count(LogLevel::Error), 1);
    }
    Log::Warning("after");
    // Only "first" and "after" count: the inner capture kept its two lines to itself.
    EXPECT_EQ(outer.Entries().size(), 2u);
    EXPECT_TRUE(outer.Contains(LogLevel::Info, "first"));
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "after"));
    EXPECT_FALSE(outer.Contains(LogLevel::Warning, "inner"));
    // The text was logged, but as Info; level and text must both match.
    EXPECT_FALSE(outer.Contains(LogLevel::Error, "first"));
}

TEST(LogTest, PrintsTheLevelBeforeTheText) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node writes stderr past the redirected descriptor";
#endif
    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] hello\n[warning] careful\n[error] broken\n");
}

std::vector<LogEntry> printed;

void Remember(LogLevel level, std::string_view text) {
    printed.push_back({level, std::string(text)});
}

TEST(LogTest, APrinterGetsEachLineAtItsLevelUnlessACaptureHoldsItBack) {
    // The list outlives a single run of the test, so it is emptied first.
    printed.clear();
    const Log::Printer before = Log::CurrentPrinter();
    Log::SetPrinter(Remember);
    Log::Info("started");
    Log::Warning("careful");
    {
        LogCapture quiet;
        Log::Error("held back");
    }
    {
        // With true, the capture also passes its lines on to the printer.
        LogCapture echoed(true);
        Log::Error("echoed");
    }
    // Without this, later tests would go on printing into the list.
    Log::SetPrinter(before);
    Log::Info("not printed there");
    // Of five lines logged, one was held back and one came after the old printer returned.
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].level, LogLevel::Info);
    EXPECT_EQ(printed[0].text, "started");
    EXPECT_EQ(printed[1].level, LogLevel::Warning);
    EXPECT_EQ(printed[2].level, LogLevel::Error);
    EXPECT_EQ(printed[2].text, "echoed");
}

} // namespace
} // namespace buzz
