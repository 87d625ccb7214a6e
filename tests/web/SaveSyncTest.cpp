/*
 * Drives SaveSync by hand: a counting callback takes the place of a real flush, and the tests
 * report each end through Finished. Request starts a flush at once when idle; during one it leaves
 * a single follow-up, which starts when the current flush ends. Times are plain numbers passed to
 * Finished and Tick, so the retry delay is checked without waiting.
 */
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
            // Cleared before the request, because the follow-up flush runs this lambda again and
            // would otherwise ask for another one each time.
            writeDuringFirst = false;
            self->Request();
        }
        self->Finished(true);
    });
    // The lambda holds self by reference, so it sees this value as long as it is set before the
    // first Request.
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

TEST(SaveSyncTest,
     AFailedFlushWithNothingNewerIsTriedAgainFiveSecondsLaterAndItsProblemLastsUntilOneSucceeds) {
    int started = 0;
    SaveSync sync([&] { ++started; });
    LogCapture log;
    sync.Request();
    sync.Finished(false, "QuotaExceededError", 100.0);
    EXPECT_EQ(sync.Problem(), "QuotaExceededError");

    // The failure at 100.0 makes the retry due at 105.0, so a tick at 104.9 must start nothing.
    sync.Tick(104.9);
    EXPECT_EQ(started, 1);
    sync.Tick(105.0);
    EXPECT_EQ(started, 2);
    // No second retry while that one is in flight.
    sync.Tick(111.0);
    EXPECT_EQ(started, 2);
    // An empty reason still counts as a problem and gets a fallback text. This failure also
    // restarts the delay: 111.0 + 5 = 116.0.
    sync.Finished(false, "", 111.0);
    EXPECT_EQ(sync.Problem(), "the browser's storage refused it");

    sync.Tick(116.0);
    EXPECT_EQ(started, 3);
    sync.Finished(true, {}, 116.5);
    EXPECT_FALSE(sync.Problem());
    sync.Tick(200.0);
    EXPECT_EQ(started, 3);
}

} // namespace
} // namespace buzz
