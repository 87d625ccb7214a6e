#include "app/web/SaveSync.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(SaveSyncTest, KeepsOneFlushInFlightAndFollowsWritesDuringItWithExactlyOneMore) {
    int started = 0;
    SaveSync sync([&] { ++started; });
    sync.Request();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(sync.InFlight());

    // Three writes during the flush: none starts a second flush at once; one follows.
    sync.Request();
    sync.Request();
    sync.Request();
    EXPECT_EQ(started, 1);
    sync.Finished(true);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(sync.InFlight());
    EXPECT_FALSE(sync.Pending());

    sync.Finished(true);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(sync.InFlight());
}

TEST(SaveSyncTest, AFailedFlushIsLoggedAndALaterWriteTriesAgain) {
    int started = 0;
    SaveSync sync([&] { ++started; });
    LogCapture log;
    sync.Request();
    sync.Finished(false, "QuotaExceededError");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "QuotaExceededError"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "last good save"));
    EXPECT_EQ(sync.Failed(), 1);
    EXPECT_FALSE(sync.InFlight());

    sync.Request();
    EXPECT_EQ(started, 2);
}

TEST(SaveSyncTest, AStoreThatFinishesAtOnceStillRunsThePendingFlush) {
    SaveSync* self = nullptr;
    int started = 0;
    bool writeDuringFirst = true;
    SaveSync sync([&] {
        ++started;
        if (writeDuringFirst) {
            writeDuringFirst = false;
            self->Request();
        }
        self->Finished(true);
    });
    self = &sync;
    sync.Request();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(sync.InFlight());
    EXPECT_FALSE(sync.Pending());
}

TEST(SaveSyncTest, AnEndWithoutAStartIsIgnoredWithAWarning) {
    int started = 0;
    SaveSync sync([&] { ++started; });
    LogCapture log;
    sync.Finished(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(started, 0);
}

} // namespace
} // namespace buzz
