// The game camera under the hand, on a framed square: it starts at home, a pinch and the
// wheel zoom between home and the deepest zoom, a drag pans only when zoomed in and never
// shows more than home does, the apiary follows the finger, presses on controls move
// nothing, and the celebration move swells and returns the view exactly.
#include "camera/CameraHandler.h"
#include "CameraFixture.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

struct HandWorld : CameraWorld {
    CameraHandler& hand = eye.Add<CameraHandler>();
    glm::vec3 homePosition{0.0f};
    float homeFov = 0.0f;
    HandWorld() {
        Frames(1);
        homePosition = eye.transform.Position();
        homeFov = camera.fieldOfView;
    }
    const glm::vec2 middle{540.0f, 960.0f};
};

void ExpectAtHome(const HandWorld& w) {
    EXPECT_FLOAT_EQ(w.hand.Zoom(), 1.0f);
    EXPECT_NEAR(glm::distance(w.eye.transform.Position(), w.homePosition), 0.0f, 1e-4f);
    EXPECT_NEAR(w.camera.fieldOfView, w.homeFov, 1e-4f);
}

TEST(CameraHandlerTest, TheFirstFrameLeavesTheCameraAtHome) {
    HandWorld w;
    ASSERT_TRUE(w.home.Framed());
    ExpectAtHome(w);
    // Home shows the square from edge to edge of the screen's width.
    EXPECT_NEAR(w.OnScreen({-5.0f, 0.0f, 0.0f}).x, 0.0f, 1.0f);
    EXPECT_NEAR(w.OnScreen({5.0f, 0.0f, 0.0f}).x, 1080.0f, 1.0f);
}

TEST(CameraHandlerTest, APinchZoomsBetweenHomeAndTheDeepestZoom) {
    struct Case {
        const char* what;
        float from, to, zoom;
    } cases[] = {
        {"spread to twice the distance", 200, 400, 2.0f},
        {"spread far past the deepest zoom", 100, 1000, 5.8f},
        {"closed at home", 400, 200, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandWorld w;
        w.Pinch(w.middle, c.from, c.to);
        EXPECT_NEAR(w.hand.Zoom(), c.zoom, 1e-4f);
        EXPECT_LE(w.camera.fieldOfView, w.homeFov + 1e-4f);
    }
}

TEST(CameraHandlerTest, APinchThatStandsStillOrLosesAFingerChangesNothing) {
    HandWorld w;
    w.Down(0, {300, 960});
    w.Down(1, {700, 960});
    w.MoveTo(1, {900, 960});
    EXPECT_NEAR(w.hand.Zoom(), 1.5f, 1e-4f);
    w.MoveTo(1, {900, 960});
    EXPECT_NEAR(w.hand.Zoom(), 1.5f, 1e-4f);
    const glm::vec3 position = w.eye.transform.Position();
    w.Up(1, {1000, 960}); // the lift's own movement is no pinch
    EXPECT_NEAR(w.hand.Zoom(), 1.5f, 1e-4f);
    w.MoveTo(0, {100, 700}); // nor does the finger left behind pan
    EXPECT_EQ(w.eye.transform.Position(), position);
}

TEST(CameraHandlerTest, ADragPansOnlyWhenZoomedInAndTheApiaryFollowsTheFinger) {
    HandWorld w;
    w.Drag({540, 960}, {200, 600});
    ExpectAtHome(w);

    w.Pinch(w.middle, 200, 600); // zoom 3
    const glm::vec3 grabbed = w.UnderScreen({500, 900});
    w.Drag({500, 900}, {600, 1000});
    const glm::vec2 now = w.OnScreen(grabbed);
    EXPECT_NEAR(now.x, 600.0f, 1.0f);
    EXPECT_NEAR(now.y, 1000.0f, 1.0f);
}

TEST(CameraHandlerTest, NoPanOrZoomShowsMoreThanHome) {
    HandWorld w;
    const glm::vec3 homeLow = w.UnderScreen({0, 0});
    const glm::vec3 homeHigh = w.UnderScreen({1080, 1920});
    w.Pinch(w.middle, 200, 400);
    for (glm::vec2 by : {glm::vec2(900, 0), glm::vec2(-1800, 0), glm::vec2(0, 1500), glm::vec2(0, -2700)}) {
        SCOPED_TRACE(by.x + by.y);
        w.Drag(w.middle, w.middle + by * 0.5f, 10);
        w.Drag(w.middle, w.middle + by * 0.5f, 10);
        const glm::vec2 low = w.OnScreen(homeLow), high = w.OnScreen(homeHigh);
        EXPECT_LE(low.x, 0.5f);
        EXPECT_LE(low.y, 0.5f);
        EXPECT_GE(high.x, 1079.5f);
        EXPECT_GE(high.y, 1919.5f);
    }
    // Closing the fingers back to home brings the view home exactly.
    w.Pinch(w.middle, 400, 100);
    ExpectAtHome(w);
}

TEST(CameraHandlerTest, TheWheelZoomsByItsSpeedAboutThePointer) {
    HandWorld w;
    const glm::vec2 pointer{300, 1400};
    const glm::vec3 under = w.UnderScreen(pointer);
    w.Wheel(1.0f, pointer);
    EXPECT_NEAR(w.hand.Zoom(), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(w.OnScreen(under), pointer), 0.0f, 1.0f);
    w.Wheel(-1.0f, pointer);
    ExpectAtHome(w);
}

TEST(CameraHandlerTest, PressesAndTheWheelOverAControlMoveNothing) {
    HandWorld w;
    w.MakeButton("Buy", {0, 0}, {1080, 300});
    w.Wheel(1.0f, {540, 150});
    w.Pinch({540, 150}, 100, 500);
    ExpectAtHome(w);
    w.Wheel(1.0f, w.middle);
    const glm::vec3 before = w.eye.transform.Position();
    w.Drag({540, 150}, {900, 1500});
    EXPECT_EQ(w.eye.transform.Position(), before);
}

TEST(CameraHandlerTest, TheCelebrationSwellsAndReturnsTheViewExactly) {
    HandWorld w;
    w.Wheel(1.0f, w.middle);
    const glm::vec3 position = w.eye.transform.Position();
    const float fov = w.camera.fieldOfView;
    w.hand.CameraAnimationFunction();
    w.Seconds(w.hand.celebrationSeconds * 0.5);
    EXPECT_TRUE(w.hand.Celebrating());
    EXPECT_LT(w.camera.fieldOfView, fov * 0.8f);
    w.Seconds(w.hand.celebrationSeconds * 0.5 + 0.1);
    EXPECT_FALSE(w.hand.Celebrating());
    EXPECT_FLOAT_EQ(w.camera.fieldOfView, fov);
    EXPECT_EQ(w.eye.transform.Position(), position);
}

} // namespace
} // namespace buzz::testing
