#include "platform/Log.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(outer.Entries().size(), 2u);
    EXPECT_TRUE(outer.Contains(LogLevel::Info, "first"));
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "after"));
    EXPECT_FALSE(outer.Contains(LogLevel::Warning, "inner"));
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

} // namespace
} // namespace buzz
