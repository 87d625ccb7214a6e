// Motion the interface shows for the eye: animator flags swell or pulse a control, and an
// object's turn spins its rectangle, picture and children about its centre.
#include "DrawnUi.h"
#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/MotionChoice.h"
#include "platform/TextLabel.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace buzz::testing {
namespace {

// Steps the world at 60 frames a second and draws after every step, so a motion is seen frame by
// frame and not just at its end.
struct MovingUi : DrawnUi {
    /// Plays and draws every frame for `seconds`, as a front-end does.
    void DrawFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            Frames(1);
            Draw();
        }
    }
    /// The smallest and largest width the object's image shows over `seconds`.
    std::pair<float, float> WidthRange(const SceneObject& object, double seconds) {
        // Starting values outside any real width, so the first drawn frame replaces both.
        float low = 1e9f, high = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            Frames(1);
            const DrawItem* item = Draw().FirstOf(object, DrawKind::Image);
            EXPECT_NE(item, nullptr);
            // ASSERT cannot be used in a function that returns a value, so the missing item is
            // reported above and the loop left here, before the pointer is read.
            if (!item) break;
            low = std::min(low, item->rect.Size().x);
            high = std::max(high, item->rect.Size().x);
        }
        return {low, high};
    }
};

// On a width of 400, Pulse only grows, from 400 to 440, while Play swings to both sides, 376 to
// 424. Stop must leave the width alone. The tolerance of 0.01 is 4 units.
TEST(InterfaceMotion, FlagsSwellOrPulseAControlAndOthersLeaveItStill) {
    struct Case {
        std::string_view flag;
        float least, most; // the drawn width over two seconds, as a share of the laid-out one
    };
    const Case cases[] = {{AnimatorFlag::Pulse, 1.0f, 1.1f},
                          {AnimatorFlag::Play, 0.94f, 1.06f},
                          {AnimatorFlag::Stop, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        MovingUi ui;
        SceneObject& collect = ui.MakeButton("Collect", {300, 300}, {400, 150}).Object();
        collect.Add<Animator>().SetBool(c.flag, true);
        const auto [low, high] = ui.WidthRange(collect, 2.0);
        EXPECT_NEAR(low / 400.0f, c.least, 0.01f) << c.flag;
        EXPECT_NEAR(high / 400.0f, c.most, 0.01f) << c.flag;
    }
}

// The centre must stay at (300 + 200, 300 + 75) while the width grows past 430. The caption has
// the same size as the button, so it must end up with exactly the same rectangle.
TEST(InterfaceMotion, ASwellGrowsAboutTheCentreAndCarriesTheCaption) {
    MovingUi ui;
    SceneObject& collect = ui.MakeButton("Collect", {300, 300}, {400, 150}).Object();
    SceneObject& caption = ui.Control("Caption", {0, 0}, {400, 150}, &collect);
    caption.Add<TextLabel>().text = "COLLECT";
    collect.Add<Animator>().SetBool(AnimatorFlag::Pulse, true);
    ui.Seconds(1.0); // the top of the swell
    const DrawList& list = ui.Draw();
    const ScreenRect button = list.FirstOf(collect, DrawKind::Image)->rect;
    EXPECT_GT(button.Size().x, 430.0f);
    EXPECT_NEAR(button.Center().x, 500.0f, 0.01f);
    EXPECT_NEAR(button.Center().y, 375.0f, 0.01f);
    EXPECT_EQ(list.FirstOf(caption, DrawKind::Text)->rect, button);
}

// The press feedback may depend neither on whether the button would click nor on the game's clock,
// which stands still at time scale 0.
TEST(InterfaceMotion, AHeldButtonShrinksAndDarkensWhetherItWouldClickOrNotEvenWhileTheGameIsPaused) {
    // A paused game (time scale 0, as under a full-screen ad) still answers a press.
    for (const auto& [interactable, timeScale] : {std::pair{true, 1.0f}, {false, 1.0f}, {true, 0.0f}}) {
        SCOPED_TRACE(::testing::Message()
                     << (interactable ? "interactable" : "dimmed") << " at time scale " << timeScale);
        MovingUi ui;
        ui.world.timeScale = timeScale;
        Button& buy = ui.MakeButton("Buy", {300, 300}, {400, 150});
        buy.interactable = interactable;
        // Returns a copy of the item, because the next Draw rebuilds the list and a pointer into
        // it would no longer show this moment.
        auto drawn = [&] { return *ui.Draw().FirstOf(buy.Object(), DrawKind::Image); };
        // Half a second lets the button settle, here and after the press and the release, so
        // resting states are compared and not frames of a transition.
        ui.DrawFor(0.5);
        const DrawItem up = drawn();
        ui.MouseDown({500, 375});
        ui.DrawFor(0.5);
        const DrawItem held = drawn();
        // Held, the width is 400 x 0.94 = 376 about the same centre. The colour gets darker but
        // keeps its alpha, so the button does not turn see-through.
        EXPECT_NEAR(held.rect.Size().x, 400.0f * 0.94f, 0.5f);
        EXPECT_NEAR(held.rect.Center().x, 500.0f, 0.01f);
        EXPECT_LT(held.color.x, up.color.x * 0.9f);
        EXPECT_EQ(held.color.w, up.color.w);
        ui.MouseUp({500, 375});
        ui.DrawFor(0.5);
        // After the release the shape and colour must return exactly, so no remainder builds up
        // over repeated presses.
        EXPECT_EQ(drawn().rect, up.rect);
        EXPECT_EQ(drawn().color, up.color);
    }
}

// The wheel is 400 x 100 about (500, 350), so a quarter turn gives bounds of 100 x 400 about the
// same point.
TEST(InterfaceMotion, ATurnSpinsTheRectangleAndItsChildrenAboutItsCentre) {
    MovingUi ui;
    SceneObject& wheel = ui.Panel("Wheel", {300, 300}, {400, 100});
    SceneObject& segment = ui.Panel("Segment", {300, 0}, {100, 100}, &wheel); // the right end
    wheel.transform.SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> * 0.5f, glm::vec3(0, 0, 1)));
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    const ScreenRect turned = list.FirstOf(wheel, DrawKind::Image)->rect;
    EXPECT_NEAR(turned.Size().x, 100.0f, 0.01f);
    EXPECT_NEAR(turned.Size().y, 400.0f, 0.01f);
    EXPECT_NEAR(turned.Center().x, 500.0f, 0.01f);
    EXPECT_NEAR(turned.Center().y, 350.0f, 0.01f);
    // A quarter turn anticlockwise takes the right end to the top.
    const ScreenRect end = list.FirstOf(segment, DrawKind::Image)->rect;
    // The segment's centre starts at (650, 350), 150 to the right of the wheel's centre, and has
    // to end 150 above it, at (500, 500). Turning it about its own centre would leave it at (650,
    // 350).
    EXPECT_NEAR(end.Center().x, 500.0f, 0.01f);
    EXPECT_NEAR(end.Center().y, 500.0f, 0.01f);
    // The painted corners follow: nothing lies outside the turned bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // The item's rectangle gives only the bounds, so the vertices are measured too: they must span
    // the turned 100 x 400, give or take 2.
    for (const Vertex& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(hi.x - lo.x, 100.0f, 2.0f);
    EXPECT_NEAR(hi.y - lo.y, 400.0f, 2.0f);
}

// Runs the same trigger with full and with reduced motion and counts two things over one second:
// frames in which the button is off its place, and frames with an outline.
TEST(InterfaceMotion, AShakeRunsItsTimeOrWithReducedMotionFlashesAnOutlineInstead) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        MotionChoice motion;
        // Chosen in both runs, so the full-motion one does not lean on a default.
        motion.Choose(reduced);
        MovingUi ui;
        Button& buy = ui.MakeButton("Buy", {300, 300}, {400, 150});
        Animator& animator = buy.Object().Add<Animator>();
        ui.DrawFor(0.2);
        // A trigger plays the shake once and lets it end, unlike the flag held on in the test
        // below.
        animator.SetTrigger(AnimatorFlag::Animate);
        int shifted = 0, flashed = 0;
        float firstFlash = 0.0f, lastFlash = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            ui.Frames(1);
            const DrawList& list = ui.Draw();
            // A frame counts as shifted when the centre is more than half a unit from its resting
            // place, 300 + 200 = 500.
            if (std::abs(list.FirstOf(buy.Object(), DrawKind::Image)->rect.Center().x - 500.0f) > 0.5f)
                ++shifted;
            if (const DrawItem* flash = list.FirstOf(buy.Object(), DrawKind::Flash)) {
                ++flashed;
                // The outline has to be wider than the button, or it would not show around it, and
                // must stay centred.
                EXPECT_GT(flash->rect.Size().x, 400.0f);
                EXPECT_NEAR(flash->rect.Center().x, 500.0f, 0.01f);
                if (flashed == 1) firstFlash = flash->color.w;
                lastFlash = flash->color.w;
            }
        }
        // About 0.45 s of the second: 27 frames, less those where the sine passes zero.
        EXPECT_GT(reduced ? flashed : shifted, 20);
        // The upper limit leaves one frame over the 27 for rounding; a shake that ran on would
        // reach 60.
        EXPECT_LE(reduced ? flashed : shifted, 28);
        // The two effects exclude each other: no outline with full motion, no movement at all with
        // reduced motion.
        EXPECT_EQ(reduced ? shifted : flashed, 0);
        if (reduced) {
            EXPECT_GT(firstFlash, 0.9f);
            EXPECT_LT(lastFlash, 0.2f) << "it fades out";
        }
    }
}

// Here the flag stays set, so the hint must last as long as it does: all 90 frames, 1.5 s, well
// beyond a single shake. The outline keeps full alpha instead of fading, and the image stays at
// 300 + 100 = 400.
TEST(InterfaceMotion, AHeldShakeIsASteadyOutlineWithReducedMotion) {
    MotionChoice motion;
    motion.Choose(true);
    MovingUi ui;
    SceneObject& hint = ui.Panel("Hint", {300, 300}, {200, 80});
    hint.Add<Animator>().SetBool(AnimatorFlag::Animate, true);
    for (int frame = 0; frame < 90; ++frame) {
        ui.Frames(1);
        const DrawList& list = ui.Draw();
        // Stops the test at the first frame without an outline, since the next line reads through
        // the pointer.
        ASSERT_NE(list.FirstOf(hint, DrawKind::Flash), nullptr) << frame;
        EXPECT_EQ(list.FirstOf(hint, DrawKind::Flash)->color.w, 1.0f);
        EXPECT_NEAR(list.FirstOf(hint, DrawKind::Image)->rect.Center().x, 400.0f, 0.01f);
    }
}

} // namespace
} // namespace buzz::testing
