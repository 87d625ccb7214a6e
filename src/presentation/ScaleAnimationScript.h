// A button's press animation: a press shrinks it ("ScaleDown") and the release brings it
// back ("ScaleUp"), through its animator, while the button can be pressed. A button that
// could not be pressed does not animate.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class Animator;
class SceneObject;

class ScaleAnimationScript : public Behaviour {
  public:
    /// The animator whose "ScaleUp" and "ScaleDown" flags move the button.
    Ref<Animator> anim;
    /// The object carrying the button.
    Ref<SceneObject> Button;

    /// Called by the button's press.
    void ScaleDownFunction();
    /// Called by the button's release.
    void ScaleUpFunction();
    /// Binds the two functions to the press and release of the button on `Button`.
    void Bind();

  private:
    bool Interactable() const;
    /// This script shrank the button, so its release brings it back even if a click in
    /// between (the last coins spent) left the button unpressable.
    bool shrunk_ = false;
};

} // namespace buzz
