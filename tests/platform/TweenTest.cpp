/*
 * Starts tweens through the static Tween calls, steps the world, and reads the transform or what a
 * callback has recorded in between. The fixture hangs hive under a parent moved 10 along x, so a
 * world position and a local one cannot be mistaken for each other. Ease, delay and completion are
 * chained on after the tween has been started, and callbacks write to locals of the same test.
 */
#include "platform/Tween.h"
#include "WorldFixture.h"
#include "platform/Log.h"
#include "platform/TweenSystem.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

namespace buzz {
namespace {

using testing::SteppedWorld;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    // The tolerance holds per axis, not for the distance, and a NaN fails because its comparison
    // is false.
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(a) << " != " << glm::to_string(b);
}

struct TweenTest : ::testing::Test {
    // The world must be declared first, since the references below are initialised from it in
    // order.
    SteppedWorld w;
    SceneObject& parent = w.world.Create("Parent");
    SceneObject& hive = w.world.Create("Hive", &parent);
    void SetUp() override { parent.transform.SetLocalPosition({10, 0, 0}); }
};

TEST_F(TweenTest, EachKindEndsOnItsValueAndCallsBackOnceAtTheEnd) {
    struct Case {
        const char* name;
        Tween (*start)(SceneObject&, const glm::vec3&, float);
        glm::vec3 (*read)(SceneObject&);
    };
    const Case cases[] = {
        {"scale", &Tween::Scale, [](SceneObject& o) { return o.transform.LocalScale(); }},
        {"move", &Tween::Move, [](SceneObject& o) { return o.transform.Position(); }},
        {"move local", &Tween::MoveLocal, [](SceneObject& o) { return o.transform.LocalPosition(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = w.world.Create("Tweened", &parent);
        const glm::vec3 start = c.read(o);
        const glm::vec3 end{2, 3, 4};
        int calls = 0;
        // A linear ease makes halfway the plain mix of both ends: a move from (10, 0, 0) to (2, 3,
        // 4) is then at (6, 1.5, 2).
        c.start(o, end, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
        w.Seconds(0.5);
        EXPECT_TRUE(Near(c.read(o), glm::mix(start, end, 0.5f), 1e-3f));
        EXPECT_EQ(calls, 0);
        w.Seconds(0.5);
        EXPECT_TRUE(Near(c.read(o), end));
        EXPECT_EQ(calls, 1);
        w.Seconds(1.0);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(TweenTest, ZeroSecondsAppliesAndCallsBackAtOnceThenALongerTweenStartsFromThere) {
    hive.transform.SetLocalScale({0.8f, 0.8f, 0.8f});
    int calls = 0;
    // OnComplete is reached only after Scale has returned, yet the callback must have run before
    // the world takes a step.
    Tween::Scale(hive, {0.8f, 0.0f, 0.8f}, 0.0f).OnComplete([&] { ++calls; });
    EXPECT_EQ(hive.transform.LocalScale(), glm::vec3(0.8f, 0.0f, 0.8f));
    EXPECT_EQ(calls, 1);
    // The height starts from the 0 just applied, so one of the two seconds brings it to 0.4.
    Tween::Scale(hive, {0.8f, 0.8f, 0.8f}, 2.0f).SetEase(Ease::Linear);
    w.Seconds(1.0);
    EXPECT_TRUE(Near(hive.transform.LocalScale(), {0.8f, 0.4f, 0.8f}, 1e-3f));
}

TEST_F(TweenTest, ANewerTweenOfTheSamePropertyReplacesTheOlderAndSilencesIt) {
    bool oldDone = false, newDone = false, moveDone = false;
    Tween::Scale(hive, glm::vec3(5.0f), 1.0f).OnComplete([&] { oldDone = true; });
    Tween::Move(hive, {0, 7, 0}, 1.0f).OnComplete([&] { moveDone = true; });
    w.Seconds(0.25);
    Tween::PunchScale(hive, glm::vec3(0.1f), 0.5f).OnComplete([&] { newDone = true; });
    // The move ends at 1.0 s, when the replaced scale would have ended too. Stepping to 1.75 s in
    // total gives its callback every chance to show up.
    w.Seconds(1.5);
    EXPECT_FALSE(oldDone);
    EXPECT_TRUE(newDone);
    EXPECT_TRUE(moveDone) << "a scale tween must not replace a move";
    EXPECT_TRUE(Near(hive.transform.Position(), {0, 7, 0}));
}

TEST_F(TweenTest, PunchSwingsAroundTheRestScaleAndReturnsToItEvenWhenPunchedAgainMidway) {
    const glm::vec3 rest{2.0f, 2.0f, 2.0f};
    hive.transform.SetLocalScale(rest);
    Tween::PunchScale(hive, glm::vec3(0.1f), 1.0f, 10, 1.0f);
    float most = 0.0f, least = 0.0f;
    for (int i = 0; i < 25; ++i) { // stops off the rest scale
        w.Frames(1);
        most = std::max(most, hive.transform.LocalScale().x - rest.x);
        least = std::min(least, hive.transform.LocalScale().x - rest.x);
    }
    EXPECT_GT(most, 0.05f);
    EXPECT_LT(least, -0.05f) << "elasticity 1 swings below the rest scale too";
    EXPECT_LE(most, 0.1f + 1e-4f);
    Tween::PunchScale(hive, glm::vec3(0.1f), 1.0f, 10, 1.0f);
    w.Seconds(1.1);
    // The second punch began off the rest scale, so taking that scale as its base would end in the
    // wrong place. Equality is exact, hence the rest value itself has to be put back at the end.
    EXPECT_EQ(hive.transform.LocalScale(), rest);
}

TEST_F(TweenTest, MoveYRaisesOnlyTheHeightWhileSomethingElseMovesItAcross) {
    SceneObject& coin = w.world.Create("Coin");
    coin.transform.SetLocalPosition({0, 1, 2});
    Tween::MoveY(coin, 6.8f, 2.0f);
    for (int i = 0; i < 120; ++i) {
        // Each frame adds 0.1 to x from outside the tween, 12 in 120 frames. A tween that wrote
        // the whole position from its start would undo this.
        coin.transform.SetLocalPosition(coin.transform.LocalPosition() + glm::vec3(0.1f, 0.0f, 0.0f));
        w.Frames(1);
    }
    EXPECT_TRUE(Near(coin.transform.Position(), {12, 6.8f, 2}, 1e-3f));
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItBegins) {
    Tween::MoveLocal(hive, {0, 0, 10}, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    w.Seconds(0.5);
    hive.transform.SetLocalPosition({0, 0, 4});
    w.Seconds(0.5);
    // The wide tolerance leaves room for a frame of the tween having run already.
    EXPECT_TRUE(Near(hive.transform.LocalPosition(), {0, 0, 4}, 0.2f));
    w.Seconds(0.5);
    // Halfway from 4 to 10 is 7; a start of 0 read at the call would give 5.
    EXPECT_TRUE(Near(hive.transform.LocalPosition(), {0, 0, 7}, 1e-3f));
}

TEST_F(TweenTest, KilledAndRemovedObjectsTweensStopWithoutCallingBack) {
    SceneObject& drop = w.world.Create("Drop");
    bool called = false;
    Tween::Move(drop, {0, 5.8f, 0}, 2.0f).OnComplete([&] { called = true; });
    Tween::Scale(hive, glm::vec3(3.0f), 1.0f).OnComplete([&] { called = true; });
    w.Frames(10);
    const glm::vec3 killedAt = hive.transform.LocalScale();
    Tween::Kill(hive);
    w.world.Remove(drop);
    w.Seconds(3.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(hive.transform.LocalScale(), killedAt);
    // Neither the killed tween nor that of the removed object may stay behind in the system.
    EXPECT_EQ(w.world.System<TweenSystem>().ActiveCount(), 0u);
}

TEST(TweenEase, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
    }
    // Easing out runs ahead of a straight line at halfway.
    EXPECT_GT(EaseValue(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f) << "back overshoots";
}

} // namespace
} // namespace buzz
