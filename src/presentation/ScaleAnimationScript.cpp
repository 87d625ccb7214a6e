/*
 * Bind connects the button's press and release to two functions that set the animator's flags to
 * opposite values. shrunk_ carries the press over to its release.
 */
#include "presentation/ScaleAnimationScript.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"

namespace buzz {

bool ScaleAnimationScript::Interactable() const {
    // The Button member hides the class of the same name here, hence buzz::Button.
    const buzz::Button* button = Button ? Button->Get<buzz::Button>() : nullptr;
    return button && button->interactable;
}

void ScaleAnimationScript::ScaleDownFunction() {
    if (!Interactable() || !anim) return;
    anim->SetBool(AnimatorFlag::ScaleUp, false);
    anim->SetBool(AnimatorFlag::ScaleDown, true);
    shrunk_ = true;
}

void ScaleAnimationScript::ScaleUpFunction() {
    if ((!Interactable() && !shrunk_) || !anim) return;
    anim->SetBool(AnimatorFlag::ScaleUp, true);
    anim->SetBool(AnimatorFlag::ScaleDown, false);
    shrunk_ = false;
}

void ScaleAnimationScript::Bind() {
    // Button and anim must be set before Bind is called.
    BUZZ_ASSERT(Button && Button->Get<buzz::Button>() && anim, "a press animation was bound to no button");
    buzz::Button& button = *Button->Get<buzz::Button>();
    // The listeners check this Ref, as the script may be gone when the button is pressed or
    // released.
    Ref<ScaleAnimationScript> self(this);
    button.AddPressListener([self] {
        if (self) self->ScaleDownFunction();
    });
    button.AddReleaseListener([self] {
        if (self) self->ScaleUpFunction();
    });
}

} // namespace buzz
