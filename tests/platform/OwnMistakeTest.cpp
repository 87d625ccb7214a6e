// Our own mistakes stop the dev build at once with the reason; release builds log it.
#include "platform/Application.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

#ifndef __EMSCRIPTEN__
TEST(OwnMistakeDeathTest, ASecondApplicationStopsTheDevBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds log the check and go on";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ApplicationSettings settings;
    settings.memoryStorage = true;
    Application first{settings};
    EXPECT_DEATH(Application{settings}, "check failed: a second application was started");
#endif
}
#endif

} // namespace
} // namespace buzz
