// The press animation through real presses and releases of a button: which animator flags
// a press and its release leave, by whether the button could be pressed at each.
#include "presentation/ScaleAnimationScript.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/UiFixture.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

TEST(ScaleAnimationScript, APressShrinksAndItsReleaseRestoresOnlyAButtonThatCanBePressed) {
    struct Case {
        const char* what;
        bool atPress, atRelease; // interactable
        bool downWhileHeld, upAfter, downAfter;
    };
    const Case cases[] = {
        {"pressable", true, true, true, true, false},
        // Left as it was: the flags the scene set stay, nothing shrinks.
        {"never pressable", false, false, false, false, false},
        {"pressable again by the release", false, true, false, true, false},
        // It shrank, so it comes back even though the release finds it unpressable.
        {"unpressable by the release", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld ui;
        Button& buy = ui.MakeButton("Buy", {100, 100}, {300, 150});
        Animator& animator = buy.Object().Add<Animator>();
        ScaleAnimationScript& script = buy.Object().Add<ScaleAnimationScript>();
        script.anim = &animator;
        script.Button = &buy.Object();
        script.Bind();
        ui.Frames(1);

        buy.interactable = c.atPress;
        ui.MouseDown({250, 175});
        EXPECT_EQ(animator.GetBool(AnimatorFlag::ScaleDown), c.downWhileHeld);
        EXPECT_FALSE(animator.GetBool(AnimatorFlag::ScaleUp));
        buy.interactable = c.atRelease;
        ui.MouseUp({250, 175});
        EXPECT_EQ(animator.GetBool(AnimatorFlag::ScaleUp), c.upAfter);
        EXPECT_EQ(animator.GetBool(AnimatorFlag::ScaleDown), c.downAfter);
    }
}

TEST(ScaleAnimationScript, ReleasingAnUnpressableButtonLeavesFlagsTheSceneSet) {
    UiWorld ui;
    Button& buy = ui.MakeButton("Buy", {100, 100}, {300, 150});
    buy.interactable = false;
    Animator& animator = buy.Object().Add<Animator>();
    animator.SetBool(AnimatorFlag::ScaleDown, true);
    ScaleAnimationScript& script = buy.Object().Add<ScaleAnimationScript>();
    script.anim = &animator;
    script.Button = &buy.Object();
    script.Bind();
    const uint64_t changes = animator.ChangeCount();
    ui.MouseClick({250, 175});
    script.ScaleUpFunction();
    EXPECT_EQ(animator.ChangeCount(), changes);
    EXPECT_TRUE(animator.GetBool(AnimatorFlag::ScaleDown));
}

} // namespace
} // namespace buzz::testing
