// One coin of a pop-up: hidden for a moment, then shown flying to its target control (the
// money counter), where it bounces once and hides; with reduced motion on it fades where it
// shows instead. It starts over each time its object is switched on, so the pop-ups can
// reuse their coins.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <glm/glm.hpp>

namespace buzz {

class SceneObject;

class CoinsMoveScript : public Behaviour {
  public:
    /// Seconds the bounce on the target takes; the coin hides when it ends.
    static constexpr float BounceSeconds = 1.0f;
    /// Seconds a coin takes to fade where it shows, with reduced motion on.
    static constexpr float FadeSeconds = 1.5f;

    /// The control the coin flies to; it lands on its centre.
    Ref<SceneObject> target;
    /// Flight speed in design units of the coin's parent per second; default 1.
    float speed = 1.0f;
    /// True while the coin flies; false at start.
    bool check = false;
    /// Seconds before the coin shows and sets out; default 0.5.
    float DelayTime = 0.5f;

    /// Where the coin's target lies in the coin's parent, design units; nothing without one.
    bool TargetPoint(glm::vec2& out) const;

  protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    Sequence TimeDelay();
    Sequence ScaleTimeDelay();
    void ShowImage(bool shown);
    void SetAlpha(float alpha);

    glm::vec3 restScale_{1.0f};
    float restAlpha_ = 1.0f;
};

} // namespace buzz
