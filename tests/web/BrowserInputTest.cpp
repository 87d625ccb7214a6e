#include "app/web/BrowserInput.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

using Kind = BrowserInput::Kind;

// A canvas of 390 x 844 CSS pixels drawn at twice the density.
BrowserInput PhoneCanvas() {
    BrowserInput pointer;
    pointer.SetSizes({390.0f, 844.0f}, {780, 1688});
    return pointer;
}

TEST(BrowserInputTest, MapsCssPixelsFromTheTopLeftToCanvasPixelsFromTheBottomLeft) {
    BrowserInput pointer = PhoneCanvas();
    EXPECT_EQ(pointer.ToScreen({0.0f, 0.0f}), glm::vec2(0.0f, 1688.0f));
    EXPECT_EQ(pointer.ToScreen({390.0f, 844.0f}), glm::vec2(780.0f, 0.0f));
    EXPECT_EQ(pointer.ToScreen({100.0f, 200.0f}), glm::vec2(200.0f, 1288.0f));

    Input input;
    pointer.BeginFrame(input);
    EXPECT_EQ(input.screenSize, glm::ivec2(780, 1688));
}

TEST(BrowserInputTest, TheSafeAreaReachesTheFrameInCanvasPixels) {
    BrowserInput pointer;
    pointer.SetSizes({390.0f, 844.0f}, {780, 1688},
                     {.left = 0.0f, .right = 12.5f, .top = 47.0f, .bottom = 34.0f});
    Input input;
    pointer.BeginFrame(input);
    EXPECT_EQ(input.safeArea, (EdgeInsets{.left = 0.0f, .right = 25.0f, .top = 94.0f, .bottom = 68.0f}));
    // Touches still map over the whole canvas.
    EXPECT_EQ(pointer.ToScreen({0.0f, 0.0f}), glm::vec2(0.0f, 1688.0f));

    pointer.SetSizes({390.0f, 844.0f}, {780, 1688});
    pointer.BeginFrame(input);
    EXPECT_EQ(input.safeArea, EdgeInsets{});
}

TEST(BrowserInputTest, AQuickTapIsDownInOneFrameAndUpInTheNext) {
    BrowserInput pointer = PhoneCanvas();
    Input input;
    pointer.Add(Kind::TouchStart, 7, {100.0f, 200.0f});
    pointer.Add(Kind::TouchEnd, 7, {100.0f, 200.0f});

    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].fingerId, BrowserInput::TouchFinger(7));
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches[0].position, glm::vec2(200.0f, 1288.0f));
    input.EndFrame();

    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    input.EndFrame();

    pointer.BeginFrame(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(BrowserInputTest, TracksSeveralFingersByIdWithTheirMovesAndCancels) {
    BrowserInput pointer = PhoneCanvas();
    Input input;
    pointer.Add(Kind::TouchStart, 1, {10.0f, 10.0f});
    pointer.Add(Kind::TouchStart, 2, {50.0f, 50.0f});
    pointer.BeginFrame(input);
    input.EndFrame();

    pointer.Add(Kind::TouchMove, 2, {60.0f, 40.0f});
    pointer.Add(Kind::TouchMove, 2, {70.0f, 40.0f});
    pointer.Add(Kind::TouchCancel, 1, {10.0f, 10.0f});
    pointer.Add(Kind::TouchMove, 9, {0.0f, 0.0f}); // never started: ignored
    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches[1].deltaPosition, glm::vec2(40.0f, 20.0f));
    EXPECT_EQ(input.touches[1].position, glm::vec2(140.0f, 1608.0f));
    input.EndFrame();

    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].fingerId, BrowserInput::TouchFinger(2));
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Stationary);
}

TEST(BrowserInputTest, MouseButtonsAndTheWheelFollowTheDomNumbering) {
    BrowserInput pointer = PhoneCanvas();
    Input input;
    pointer.Add(Kind::MouseDown, 2, {10.0f, 10.0f}); // the DOM's right button
    pointer.Add(Kind::MouseDown, 1, {20.0f, 10.0f}); // and its middle one
    pointer.Add(Kind::MouseUp, 1, {30.0f, 10.0f});
    pointer.Add(Kind::MouseDown, 1, {40.0f, 10.0f}); // a second click waits a frame
    pointer.AddWheel(-200.0, BrowserInput::WheelUnit::Pixel);
    pointer.AddWheel(3.0, BrowserInput::WheelUnit::Line);
    pointer.BeginFrame(input);
    EXPECT_TRUE(input.MouseDown(1));
    EXPECT_TRUE(input.MouseDown(2));
    EXPECT_TRUE(input.MouseUp(2));
    EXPECT_EQ(input.pointerPosition, glm::vec2(60.0f, 1668.0f));
    EXPECT_FLOAT_EQ(input.wheelDelta, 1.0f); // two notches away, one towards the user
    input.EndFrame();

    pointer.BeginFrame(input);
    EXPECT_TRUE(input.MouseDown(2));
    EXPECT_FALSE(input.MouseUp(2));
    EXPECT_FLOAT_EQ(input.wheelDelta, 0.0f);
}

// The left button is a finger, as on the desktop: its press, drag and release reach the
// interface, the camera and the gestures as a touch, and never as a mouse button as well.
TEST(BrowserInputTest, TheLeftButtonIsFingerZeroThroughPressDragAndRelease) {
    BrowserInput pointer = PhoneCanvas();
    Input input;
    pointer.Add(Kind::MouseMove, -1, {5.0f, 5.0f}); // no button held: the pointer only
    pointer.BeginFrame(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.pointerPosition, glm::vec2(10.0f, 1678.0f));
    input.EndFrame();

    pointer.Add(Kind::MouseDown, 0, {100.0f, 200.0f});
    pointer.Add(Kind::TouchStart, 0, {50.0f, 50.0f}); // a finger with the page's first id
    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.touches[0].fingerId, BrowserInput::MouseFinger);
    EXPECT_NE(input.touches[1].fingerId, BrowserInput::MouseFinger);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches[0].position, glm::vec2(200.0f, 1288.0f));
    EXPECT_FALSE(input.MouseDown(0));
    input.EndFrame();

    pointer.Add(Kind::MouseMove, -1, {110.0f, 200.0f});
    pointer.Add(Kind::MouseMove, -1, {130.0f, 190.0f});
    pointer.BeginFrame(input);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches[0].deltaPosition, glm::vec2(60.0f, 20.0f));
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Stationary);
    input.EndFrame();

    // A quick click: down in one frame, up in the next; a second one waits for the frame after.
    pointer.Add(Kind::MouseUp, 0, {130.0f, 190.0f});
    pointer.Add(Kind::MouseDown, 0, {130.0f, 190.0f});
    pointer.Add(Kind::MouseUp, 0, {130.0f, 190.0f});
    pointer.BeginFrame(input);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(input.MouseUp(0));
    input.EndFrame();
    pointer.BeginFrame(input);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.touches[1].fingerId, BrowserInput::MouseFinger);
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Began);
    input.EndFrame();
    pointer.BeginFrame(input);
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Ended);
    input.EndFrame();

    // The pointer moving on after a release, in the release's frame: the finger is lifted
    // where the button went up, and only the pointer moves.
    pointer.Add(Kind::MouseDown, 0, {100.0f, 100.0f});
    pointer.BeginFrame(input);
    input.EndFrame();
    pointer.Add(Kind::MouseUp, 0, {100.0f, 100.0f});
    pointer.Add(Kind::MouseMove, -1, {160.0f, 100.0f});
    pointer.BeginFrame(input);
    const Touch& lifted = input.touches.back();
    EXPECT_EQ(lifted.fingerId, BrowserInput::MouseFinger);
    EXPECT_EQ(lifted.phase, TouchPhase::Ended);
    EXPECT_EQ(lifted.position, glm::vec2(200.0f, 1488.0f));
    EXPECT_EQ(lifted.deltaPosition, glm::vec2(0.0f));
    EXPECT_EQ(input.pointerPosition, glm::vec2(320.0f, 1488.0f));
}

TEST(BrowserInputTest, PhonesAndTabletsAreWebPhonesAndComputersWebDesktops) {
    EXPECT_EQ(
        BrowserInput::Classify("Mozilla/5.0 (Linux; Android 14; Pixel 8) Chrome/156 Mobile Safari/537.36", 5),
        DevicePlatform::WebPhone);
    EXPECT_EQ(
        BrowserInput::Classify("Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) Safari/604.1", 5),
        DevicePlatform::WebPhone);
    // iPadOS presents itself as a Mac with touch points.
    EXPECT_EQ(BrowserInput::Classify("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) Safari/605.1.15", 5),
              DevicePlatform::WebPhone);
    EXPECT_EQ(BrowserInput::Classify("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) Safari/605.1.15", 0),
              DevicePlatform::WebDesktop);
    EXPECT_EQ(BrowserInput::Classify("Mozilla/5.0 (X11; Linux x86_64) Chrome/156 Safari/537.36", 0),
              DevicePlatform::WebDesktop);
}

} // namespace
} // namespace buzz
