/*
 * Flies an object along four way points in a world stepped by frames, and checks both where it is
 * and which way point it reports. The fixture builds the path and sets the speed; each test then
 * sets direction, start point or approach before calling Start, and steps the world. Progress is
 * read as a list of frame numbers and new indices, compared with one frame of tolerance.
 */
#include "platform/PathFollower.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::SteppedWorld;

using Changes = std::vector<std::pair<int, int>>;

/// Same way points in the same order, each reached within a frame of the expected one
/// (the float sum of frame steps may land either side).
::testing::AssertionResult SameChanges(const Changes& actual, const Changes& expected) {
    // The sizes are compared first because the loop reads expected at every index of actual; the
    // first mismatch ends it.
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = actual[i].second == expected[i].second && std::abs(actual[i].first - expected[i].first) <= 1;
    if (same) return ::testing::AssertionSuccess();
    auto text = [](const Changes& c) {
        std::string out;
        for (auto [frame, index] : c)
            out += "(" + std::to_string(frame) + "," + std::to_string(index) + ")";
        return out;
    };
    return ::testing::AssertionFailure() << text(actual) << " expected " << text(expected);
}

// The members are initialised in the order written, so the world has to stay above the object and
// the follower created in it.
struct PathFollowerTest : ::testing::Test {
    SteppedWorld w;
    SceneObject& bee = w.world.Create("Bee");
    PathFollower& follower = bee.Add<PathFollower>();
    std::vector<Ref<SceneObject>> points;
    void SetUp() override {
        // Way points 10 units apart along +X.
        for (int i = 0; i < 4; ++i) {
            SceneObject& p = w.world.Create("Point" + std::to_string(i));
            p.transform.SetLocalPosition({10.0f * i, 0, 0});
            points.push_back(&p);
        }
        follower.path = WayPath(points);
        // At 60 frames a second this makes each 10-unit leg last 60 frames, the number behind the
        // expected frames below.
        follower.speed = 10.0f;
    }
    /// Frame numbers at which the current way point changed, with the new index.
    Changes Run(int frames) {
        // Frames are counted from this call, not from Start, so a way point reached at frame 60
        // shows as 30 when 30 frames were stepped before.
        Changes changes;
        int last = follower.CurrentWayPoint();
        for (int f = 1; f <= frames; ++f) {
            w.Frames(1);
            if (follower.CurrentWayPoint() != last)
                changes.emplace_back(f, last = follower.CurrentWayPoint());
        }
        return changes;
    }
};

TEST_F(PathFollowerTest, ForwardReachesEachWayPointInOrderAtItsSpeed) {
    bee.transform.SetLocalPosition({-50, 0, 0});
    follower.Start();
    EXPECT_EQ(bee.transform.Position(), glm::vec3(0, 0, 0))
        << "without move-to-path it starts on the start point";
    EXPECT_EQ(follower.CurrentWayPoint(), 0);
    w.Frames(30);
    EXPECT_NEAR(bee.transform.Position().x, 5.0f, 1e-3f);
    // 10 units at 10 units/s: a way point every 60 frames from the start.
    EXPECT_TRUE(SameChanges(Run(200), {{30, 1}, {90, 2}, {150, 3}}));
    EXPECT_FALSE(follower.IsMoving());
    EXPECT_EQ(bee.transform.Position(), glm::vec3(30, 0, 0));
}

// The bee hovers 10 units above point 3, so the approach alone takes 60 frames, 30 of them before
// Run. The index already reads 3, so arriving is no change, and the first one comes a leg later,
// at 30 + 60 = 90.
TEST_F(PathFollowerTest, ReverseWithMoveToPathFliesToTheStartPointFirst) {
    bee.transform.SetLocalPosition({30, 10, 0});
    follower.reverse = true;
    follower.moveToPath = true;
    follower.startPoint = 3;
    follower.Start();
    EXPECT_EQ(follower.CurrentWayPoint(), 3) << "reports the start point while flying to it";
    w.Frames(30);
    EXPECT_NEAR(bee.transform.Position().y, 5.0f, 1e-3f);
    // It reaches point 3 after 60 frames (no change to report), then one point a second.
    EXPECT_TRUE(SameChanges(Run(300), {{90, 2}, {150, 1}, {210, 0}}));
    EXPECT_EQ(bee.transform.Position(), glm::vec3(0, 0, 0));
}

TEST_F(PathFollowerTest, AnIdleStoppedOrFinishedFollowerReportsTheEndOfItsPath) {
    struct Case {
        bool reverse;
        int end;
    };
    for (Case c : {Case{false, 3}, Case{true, 0}}) {
        follower.reverse = c.reverse;
        // Without a run under way the answer depends on the direction alone: the last index
        // forward, 0 in reverse.
        EXPECT_EQ(follower.CurrentWayPoint(), c.end) << "never started";
        follower.startPoint = c.reverse ? 3 : 0;
        follower.Start();
        // Ten frames past the first leg the index is 1 going forward or 2 in reverse, so neither
        // can be mistaken for the end.
        w.Frames(70);
        EXPECT_NE(follower.CurrentWayPoint(), c.end);
        follower.Stop();
        EXPECT_EQ(follower.CurrentWayPoint(), c.end) << "stopped";
        follower.Start();
        // The three legs take 3 seconds, so 4 are sure to finish them.
        w.Seconds(4.0);
        EXPECT_EQ(follower.CurrentWayPoint(), c.end) << "finished";
    }
}

TEST_F(PathFollowerTest, FollowsWayPointsWhereTheyAreNowAndOnlyWhileActive) {
    follower.Start();
    // Moved after Start, so the follower must read the position of the object as it flies and not
    // a copy taken earlier.
    points[1]->transform.SetLocalPosition({0, 0, 10});
    w.Frames(60);
    EXPECT_EQ(bee.transform.Position(), glm::vec3(0, 0, 10));
    bee.SetActive(false);
    w.Frames(30);
    bee.SetActive(true);
    EXPECT_EQ(bee.transform.Position(), glm::vec3(0, 0, 10));
    // A way point still held by the path goes first, then the follower itself; the frames after
    // that must run without either.
    w.world.Remove(*points[2]);
    w.world.Remove(bee);
    w.Frames(2);
    EXPECT_EQ(w.world.Find("Bee"), nullptr);
}

// One step of 1.5 seconds covers 15 units: 10 to reach point 1 and the remaining 5 on towards
// point 2. Stopping at the way point would leave x at 10.
TEST_F(PathFollowerTest, ALongFrameCarriesOnPastWayPointsWithoutLosingDistance) {
    follower.Start();
    w.world.Step(1.5);
    EXPECT_EQ(follower.CurrentWayPoint(), 1);
    EXPECT_NEAR(bee.transform.Position().x, 15.0f, 1e-3f);
}

} // namespace
} // namespace buzz
