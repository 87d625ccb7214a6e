/*
 * Runs coroutine sequences and timed calls against a world stepped at 60 frames a second, and
 * checks the exact frame on which each one wakes. A sequence writes its label and frame number to
 * a shared log when it starts and when its wait ends, so the log shows both timing and order.
 * Other tests take the owner away, by deactivating or removing it, and check that nothing more
 * runs.
 */
#include "WorldFixture.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::SteppedWorld;

struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    // The label is taken by value because the coroutine outlives the call; a reference to the
    // caller's temporary would dangle after the wait.
    Sequence Steps(std::string label, double wait) {
        log->push_back(label + ":start@" + std::to_string(GetWorld().FrameCount()));
        co_await Wait(wait);
        log->push_back(label + ":end@" + std::to_string(GetWorld().FrameCount()));
    }
};

struct SequenceTest : ::testing::Test {
    SteppedWorld w;
    std::vector<std::string> log;
    Recorder& Make(const char* name = "owner") {
        auto& recorder = w.world.Create(name).Add<Recorder>();
        // The log must be set before a sequence starts, as its first step writes through this
        // pointer.
        recorder.log = &log;
        w.world.FlushCreated();
        return recorder;
    }
};

TEST_F(SequenceTest, FirstStepRunsAtOnceAndWaitEndsAtFirstFrameAtOrPastTheTime) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("a", 2.0));
    ASSERT_EQ(log, (std::vector<std::string>{"a:start@0"}));
    // Two seconds are 120 frames, so this stops one frame short.
    w.Frames(119);
    EXPECT_EQ(log.size(), 1u) << "resumed before 2 s had passed";
    w.Frames(1);
    EXPECT_EQ(log.back(), "a:end@120");
}

TEST_F(SequenceTest, ZeroWaitNeverCompletesInTheFrameItBegan) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("a", 0.0));
    w.Frames(1);
    EXPECT_EQ(log.back(), "a:end@1");
}

TEST_F(SequenceTest, DueInTheSameFrameTheyResumeInStartOrder) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("late-long", 1.0));
    r.StartSequence(r.Steps("early-short", 0.5));
    // Half a second passes here, so the third sequence, started at frame 30, falls due at frame 60
    // together with the first. The log then holds three starts and three ends, with the two shared
    // wakes last.
    w.Frames(30);
    r.StartSequence(r.Steps("third", 0.5));
    w.Frames(30);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "late-long:end@60");
    EXPECT_EQ(log[5], "third:end@60");
}

TEST_F(SequenceTest, StoppingByNameStopsOnlyThatSequence) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("a", 1.0), "A");
    r.StartSequence(r.Steps("b", 1.0), "B");
    r.StopSequence("A");
    w.Seconds(2);
    EXPECT_EQ(log.back(), "b:end@60");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:end@60"), 0);
}

TEST_F(SequenceTest, DeactivationEndsSequencesAndCallsForGood) {
    Recorder& r = Make();
    int calls = 0;
    r.StartSequence(r.Steps("a", 1.0));
    r.CallLater("later", 0.5, [&] { ++calls; });
    r.CallRepeating("tick", 0.1, 0.1, [&] { ++calls; });
    r.Object().SetActive(false);
    // Activating the object again does not bring back what the deactivation ended.
    r.Object().SetActive(true);
    w.Seconds(2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectWarnsAndRunsNothing) {
    Recorder& r = Make();
    r.Object().SetActive(false);
    LogCapture capture;
    // Calling Steps only creates the coroutine; its body waits for StartSequence, so a refused
    // start leaves the log empty.
    r.StartSequence(r.Steps("a", 0.0));
    r.CallLater("x", 0.0, [] { FAIL(); });
    w.Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(SequenceTest, ARemovedObjectsSequencesNeverResume) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("a", 0.0));
    // Removed while its wait is pending: the zero wait would have ended on the next frame.
    w.world.Remove(r.Object());
    w.Frames(3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(w.world.ObjectCount(), 0u);
}

TEST_F(SequenceTest, DelayedAndRepeatingCallsFollowSceneTime) {
    Recorder& r = Make();
    std::vector<long> later, repeating;
    r.CallLater("later", 1.0, [&] { later.push_back(w.world.FrameCount()); });
    r.CallRepeating("tick", 0.5, 1.0, [&] { repeating.push_back(w.world.FrameCount()); });
    w.Seconds(3);
    EXPECT_EQ(later, (std::vector<long>{60}));
    // The first call comes after the 0.5 s delay and the rest one period apart; the next would be
    // at frame 210, after the 180 run here.
    EXPECT_EQ(repeating, (std::vector<long>{30, 90, 150}));
    r.CancelCalls("tick");
    w.Seconds(2);
    EXPECT_EQ(repeating.size(), 3u);
}

// Frames before the soonest wake pass the entries over; whatever is given an earlier wake
// in the meantime still runs on its frame, however it comes: a call made between frames, a
// sequence started by another's step, a repeating call's next turn, a wait of no number.
TEST_F(SequenceTest, AnEntryGivenAnEarlierWakeThanTheOthersRunsOnItsFrame) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("long", 100.0));
    w.Frames(60);
    std::vector<long> ran;
    // Made at frame 60, it runs at 90, and the sequence it starts there wakes 15 frames later at
    // 105.
    r.CallLater("between", 0.5, [&] {
        ran.push_back(w.world.FrameCount());
        r.StartSequence(r.Steps("started", 0.25));
    });
    w.Frames(30);
    EXPECT_EQ(ran, (std::vector<long>{90}));
    w.Frames(15);
    EXPECT_EQ(log.back(), "started:end@105");
    r.CallRepeating("tick", 0.1, 0.2, [&] { ran.push_back(w.world.FrameCount()); });
    w.Frames(20);
    // The repeating call began at frame 105: 6 frames of delay give 111, and a period of 12 gives
    // 123.
    EXPECT_EQ(ran, (std::vector<long>{90, 111, 123}));
    r.CancelCalls("tick");
    // A wait that is not a number ends on the next frame, as a zero wait does, instead of blocking
    // the sequence forever.
    r.StartSequence(r.Steps("no number", std::numeric_limits<double>::quiet_NaN()));
    w.Frames(1);
    EXPECT_EQ(log.back(), "no number:end@126");
    w.Frames(6000 - 126);
    EXPECT_EQ(log.back(), "long:end@6000");
}

TEST_F(SequenceTest, SceneTimeStaysExactOverHoursOfFrames) {
    Recorder& r = Make();
    r.StartSequence(r.Steps("hour", 3600.0));
    // An hour is 216000 frames; rounding errors that added up over the steps could move the wake
    // to another frame.
    w.Frames(3600 * 60);
    EXPECT_EQ(log.back(), "hour:end@216000");
    EXPECT_NEAR(w.world.Time(), 3600.0, 1e-6);
}

} // namespace
} // namespace buzz
