// Taps on world objects: the rectangle a target takes on screen through the camera, the
// tap rules (down and up on the same target, little movement), the interface on top
// taking the press first, and the nearest of two targets.
#include "platform/WorldTaps.h"
#include "UiFixture.h"
#include "platform/Camera.h"
#include "platform/TapTarget.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

// An orthographic camera 10 units in front of the origin: at 1080 x 1920 one world unit
// is 192 pixels and the origin is the screen's centre (540, 960).
struct TapWorld : UiWorld {
    TapWorld() {
        SceneObject& eye = world.Create("Eye");
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
        Camera& camera = eye.Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5.0f;
    }
    TapTarget& Target(const std::string& name, glm::vec3 at) {
        SceneObject& object = world.Create(name);
        object.transform.SetLocalPosition(at);
        TapTarget& target = object.Add<TapTarget>();
        target.onTap.Add([this, name] { taps += name + ";"; });
        return target;
    }
    /// One frame in which finger 0 does `phase` at `point`, as a front-end reports it.
    void Finger(TouchPhase phase, glm::vec2 point, bool quick = false) {
        Input& input = world.GetInput();
        if (phase == TouchPhase::Began) {
            input.touches.push_back({0, point});
            if (quick) input.touches.back().phase = TouchPhase::Ended;
        } else {
            Touch& touch = input.touches.front();
            touch.deltaPosition = point - touch.position;
            touch.position = point;
            touch.phase = phase;
        }
        Frames(1);
        input.EndFrame();
    }
    void Press(glm::vec2 down, glm::vec2 up) {
        Finger(TouchPhase::Began, down);
        if (up != down) Finger(TouchPhase::Moved, up);
        Finger(TouchPhase::Ended, up);
    }
    std::string taps;
};

TEST(WorldTapsTest, TheTargetsBoxProjectsThroughTheCamera) {
    TapWorld w;
    TapTarget& target = w.Target("Bee", {1.0f, 0.0f, 0.0f});
    w.Frames(1);
    ExpectRect(*target.ScreenRectangle(), {540 + 192 - 96, 960 - 96}, {540 + 192 + 96, 960 + 96}, "unit box");
    target.GetTransform().SetLocalScale(glm::vec3(0.25f));
    target.minScreenSize = {100.0f, 60.0f};
    ExpectRect(*target.ScreenRectangle(), {732 - 50, 960 - 30}, {732 + 50, 960 + 30},
               "grown to its least size");
    glm::vec3 behind = target.GetTransform().LocalPosition();
    behind.z = -20.0f; // behind the camera
    target.GetTransform().SetLocalPosition(behind);
    EXPECT_FALSE(target.ScreenRectangle());
}

TEST(WorldTapsTest, ADownAndUpOnTheSameTargetTapsIt) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
        bool taps;
    } cases[] = {
        {"still, on it", {540, 960}, {540, 960}, true},
        {"moved a little within it", {520, 960}, {555, 975}, true},
        {"moved past the slop within it", {460, 960}, {620, 960}, false},
        {"lifted beside it", {600, 960}, {660, 960}, false},
        {"went down beside it", {660, 960}, {600, 960}, false},
        {"nowhere near", {100, 100}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapWorld w;
        w.Target("Bee", glm::vec3(0.0f));
        w.Press(c.down, c.up);
        EXPECT_EQ(w.taps, c.taps ? "Bee;" : "");
    }
}

TEST(WorldTapsTest, AQuickTapBetweenTwoFramesStillTaps) {
    TapWorld w;
    w.Target("Bee", glm::vec3(0.0f));
    w.Finger(TouchPhase::Began, {540, 960}, true);
    EXPECT_EQ(w.taps, "Bee;");
}

TEST(WorldTapsTest, TheInterfaceTakesAPressBeforeTheWorld) {
    TapWorld w;
    w.Target("Bee", glm::vec3(0.0f));
    w.MakeButton("Buy", {500, 900}, {80, 80});
    w.Panel("Backdrop", {0, 1500}, {1080, 420});
    w.Finger(TouchPhase::Began, {540, 960});
    EXPECT_TRUE(w.world.GetInput().touches.front().startedOnInterface);
    EXPECT_TRUE(w.world.GetInput().touches.front().startedOnControl);
    w.Finger(TouchPhase::Ended, {540, 960});
    EXPECT_EQ(w.clicks, "Buy;");
    EXPECT_EQ(w.taps, "");
    // Beside the button, on the target, the press is the world's.
    w.Press({620, 960}, {620, 960});
    EXPECT_EQ(w.taps, "Bee;");
    w.MouseClick({540, 960});
    EXPECT_TRUE(w.world.GetInput().mouseStartedOnControl);
    EXPECT_EQ(w.taps, "Bee;");
    EXPECT_EQ(w.clicks, "Buy;Buy;");
    // A panel is no control, but it blocks the world behind it all the same.
    w.Target("Behind", {0.0f, 3.0f, 0.0f});
    w.Finger(TouchPhase::Began, {540, 1536});
    EXPECT_TRUE(w.world.GetInput().touches.front().startedOnInterface);
    EXPECT_FALSE(w.world.GetInput().touches.front().startedOnControl);
    w.Finger(TouchPhase::Ended, {540, 1536});
    EXPECT_EQ(w.taps, "Bee;");
}

TEST(WorldTapsTest, OnlyALiveTargetTakesTapsAndTheNearestOfTwoWins) {
    TapWorld w;
    w.Target("Far", {0.0f, 0.0f, 5.0f});
    TapTarget& near = w.Target("Near", glm::vec3(0.0f));
    w.Press({540, 960}, {540, 960});
    near.enabled = false;
    w.Press({540, 960}, {540, 960});
    near.enabled = true;
    near.Object().SetActive(false);
    w.Press({540, 960}, {540, 960});
    EXPECT_EQ(w.taps, "Near;Far;Far;");
}

TEST(WorldTapsTest, TheHarnessTapGoesToTheControlOnTop) {
    TapWorld w;
    TapTarget& bee = w.Target("Bee", glm::vec3(0.0f));
    w.Frames(1);
    EXPECT_EQ(WorldTaps::Tap(w.world, bee), &bee.Object());
    w.MakeButton("Buy", {500, 900}, {80, 80});
    TapOutcome outcome = TapOutcome::None;
    EXPECT_EQ(WorldTaps::Tap(w.world, bee, &outcome)->name, "Buy");
    EXPECT_EQ(outcome, TapOutcome::Clicked);
    EXPECT_EQ(w.taps, "Bee;");
}

} // namespace
} // namespace buzz::testing
