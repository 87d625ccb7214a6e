// The orthographic controller with gesture events: what counts as a tap at the limits of
// time and distance, no press tracked while zoomed out, a third finger ending a press, a
// drag that the world follows exactly, a pinch about its centre, presses over controls,
// CancelCamera, and the bounds that cap the size and the position.
#include "camera/CameraZoom.h"
#include "CameraFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace buzz::testing {
namespace {

// A portrait orthographic camera driven by fingers on a phone or by the mouse on a desktop, with
// every press event written to one string. The string keeps the order of the events and the x of
// each, cut to whole pixels, so a single comparison checks what fired, when and where. At size 10
// the 1920 pixels of height show 20 world units.
struct ZoomWorld : UiWorld {
    SceneObject& eye = world.Create("Eye");
    Camera& camera = eye.Add<Camera>();
    CameraZoom& zoom = eye.Add<CameraZoom>();
    std::string events;

    explicit ZoomWorld(bool phone = true) {
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera.orthographic = true;
        camera.orthographicSize = 10.0f;
        world.GetInput().platform = phone ? DevicePlatform::Android : DevicePlatform::Desktop;
        // The returned handler keeps this world's address, so a world must stay where it was built
        // for as long as its controller can fire.
        const auto log = [this](const char* name) {
            return [this, name](glm::vec2 p) {
                events += std::string(name) + "(" + std::to_string(static_cast<int>(p.x)) + ")";
            };
        };
        zoom.onStartTouch.Add(log("start"));
        zoom.onEndTouch.Add(log("end"));
        zoom.onTap.Add(log("tap"));
        Frames(1);
    }
    /// One frame of `seconds` in which finger `id` does `phase` at a point.
    void Finger(int id, TouchPhase phase, glm::vec2 at, double seconds = 1.0 / 60.0) {
        // The finger must already be down for any phase but Began, because its entry is looked up
        // and changed in place.
        auto& touches = world.GetInput().touches;
        auto it =
            std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (phase == TouchPhase::Began) {
            touches.push_back({id, at});
        } else {
            it->deltaPosition = at - it->position;
            it->position = at;
            it->phase = phase;
        }
        // The step reads the touches and EndFrame closes the frame after it, so the phase has to
        // be set before both. The step's length is also how long the press has lasted since the
        // previous call.
        world.Step(seconds);
        world.GetInput().EndFrame();
    }
    glm::vec2 OnScreen(glm::vec3 point) const { return glm::vec2(camera.WorldToScreenPoint(point)); }
};

// The whole press time passes in the frame of the lift. The first case sits on both limits at once
// and is still a tap; each of the other two breaks one limit and keeps the other.
TEST(CameraZoomTest, ATapMayLastUpToItsTimeAndMoveUpToItsDistance) {
    struct Case {
        const char* what;
        double seconds;
        float moved;
        bool tap;
    } cases[] = {
        {"0.4 s, 40 pixels", 0.4, 40.0f, true},
        {"0.41 s", 0.41, 0.0f, false},
        {"41 pixels", 0.1, 41.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoomWorld w;
        w.Finger(0, TouchPhase::Began, {100, 500});
        w.Finger(0, TouchPhase::Ended, {100 + c.moved, 500}, c.seconds);
        const std::string up = "(" + std::to_string(100 + static_cast<int>(c.moved)) + ")";
        // A tap fires before the end of its press, and both carry the lift's position:
        // start(100)tap(140)end(140) in the first case.
        EXPECT_EQ(w.events, "start(100)" + (c.tap ? "tap" + up : "") + "end" + up);
    }
}

TEST(CameraZoomTest, ZoomedOutNoPressIsTrackedButPinchingStillZooms) {
    ZoomWorld w;
    w.camera.orthographicSize = 29.0f;
    w.Finger(0, TouchPhase::Began, {100, 500});
    w.Finger(0, TouchPhase::Moved, {300, 500});
    w.Finger(0, TouchPhase::Ended, {300, 500});
    EXPECT_EQ(w.events, "");
    EXPECT_EQ(w.eye.transform.Position(), glm::vec3(0.0f, 0.0f, -10.0f));
    w.Finger(0, TouchPhase::Began, {400, 960});
    w.Finger(1, TouchPhase::Began, {600, 960});
    w.Finger(1, TouchPhase::Moved, {800, 960});
    // The size shrinks by old distance over new: fingers 200 pixels apart spread to 400, so 29
    // becomes 14.5.
    EXPECT_NEAR(w.camera.orthographicSize, 29.0f * 200.0f / 400.0f, 1e-3f);
}

// The press moves 20 pixels in a few frames, which is well inside the tap limits, so the missing
// tap comes from the extra fingers. The end reports 120, where the first finger last was, and not
// the 900 of the newest one.
TEST(CameraZoomTest, AThirdFingerEndsThePressWithItsLastPositionAndNoTap) {
    ZoomWorld w;
    w.Finger(0, TouchPhase::Began, {100, 500});
    w.Finger(0, TouchPhase::Moved, {120, 500});
    w.Finger(1, TouchPhase::Began, {700, 500});
    w.Finger(2, TouchPhase::Began, {900, 500});
    EXPECT_EQ(w.events, "start(100)end(120)");
    EXPECT_FALSE(w.zoom.isTouching());
}

TEST(CameraZoomTest, TheWorldFollowsADragAndStaysUnderAPinchCentre) {
    ZoomWorld w;
    // The camera stands at z -10, so a depth of 10 picks the point in the plane z 0.
    const glm::vec3 grabbed = w.camera.ScreenToWorldPoint({300, 700, 10});
    w.Finger(0, TouchPhase::Began, {300, 700});
    w.Finger(0, TouchPhase::Moved, {450, 800});
    EXPECT_NEAR(glm::distance(w.OnScreen(grabbed), glm::vec2(450, 800)), 0.0f, 0.01f);
    w.Finger(0, TouchPhase::Ended, {450, 800});

    // One finger moves away from the other: the pinch's centre is their new midpoint.
    const glm::vec2 centre{600, 1200};
    const glm::vec3 under = w.camera.ScreenToWorldPoint(glm::vec3(centre, 10.0f));
    w.Finger(0, TouchPhase::Began, {600, 1200});
    w.Finger(1, TouchPhase::Began, {800, 1200});
    w.Finger(0, TouchPhase::Moved, {400, 1200});
    // Finger 0 goes from 600 to 400 while finger 1 stays at 800, so the gap doubles and the size
    // halves to 5. The midpoint moves from 700 to 600, and the point already under 600 must stay
    // there.
    EXPECT_NEAR(w.camera.orthographicSize, 10.0f * 200.0f / 400.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(w.OnScreen(under), centre), 0.0f, 0.01f);
    // Never below a tenth of a unit.
    for (float x = 0.0f; x > -1e6f; x = x * 2.0f - 1000.0f)
        w.Finger(0, TouchPhase::Moved, {x, 1200});
    // The last move leaves the fingers 511800 pixels apart, which without a floor would bring the
    // size to about 0.004.
    EXPECT_FLOAT_EQ(w.camera.orthographicSize, 0.1f);
}

TEST(CameraZoomTest, PressesOverAControlAreIgnoredUnlessToldOtherwise) {
    for (bool ignoreUI : {false, true}) {
        SCOPED_TRACE(ignoreUI);
        ZoomWorld w(false);
        w.zoom.ignoreUI = ignoreUI;
        w.MakeButton("Buy", {0, 0}, {400, 400});
        w.MouseClick({100, 100});
        EXPECT_EQ(w.events, ignoreUI ? "start(100)tap(100)end(100)" : "");
    }
}

// The cancel lasts for one press only: the move before the release leaves the camera alone, while
// the next press drags it again.
TEST(CameraZoomTest, ACancelledPressHoldsTheCameraUntilItEnds) {
    ZoomWorld w(false);
    w.MouseDown({500, 500});
    w.zoom.CancelCamera();
    w.MouseMove({600, 600});
    EXPECT_EQ(w.eye.transform.Position(), glm::vec3(0.0f, 0.0f, -10.0f));
    w.MouseUp({600, 600});
    w.MouseDown({600, 600});
    w.MouseMove({700, 600});
    EXPECT_NE(w.eye.transform.Position(), glm::vec3(0.0f, 0.0f, -10.0f));
}

TEST(CameraZoomTest, TheBoundsCapTheSizeAndKeepTheViewInside) {
    ZoomWorld w;
    w.zoom.cam = &w.camera;
    w.zoom.useBounds = true;
    w.zoom.boundMinX = -10.0f;
    w.zoom.boundMaxX = 10.0f;
    w.zoom.boundMinY = -30.0f;
    w.zoom.boundMaxY = 30.0f;
    w.camera.orthographicSize = 28.0f;
    w.eye.transform.SetLocalPosition({100.0f, -100.0f, -10.0f});
    // One frame without input is enough to apply the bounds. A size of 28 would show 31.5 units
    // across, more than the 20 allowed, while the height would allow a size of 30, so the width
    // decides.
    w.Frames(1);
    // The bounds' width fills the screen first: 20 x 1920 / 2160.
    EXPECT_NEAR(w.camera.orthographicSize, 20.0f * 1920.0f / 2160.0f - 0.001f, 1e-4f);
    const glm::vec3 low = w.camera.ScreenToWorldPoint({0, 0, 0});
    const glm::vec3 high = w.camera.ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_GE(low.x, -10.001f);
    EXPECT_LE(high.x, 10.001f);
    EXPECT_GE(low.y, -30.001f);
    EXPECT_LE(high.y, 30.001f);
}

} // namespace
} // namespace buzz::testing
