// A shine sweeping across a button every few seconds while the button can be pressed: a
// timed sequence slides the shine material's main texture from `offsetPlus` down past
// `offsetMinus` in steps of 0.1 every 0.05 s, then pauses `DelayTime` seconds. A panel
// closed and opened again starts its sweeps afresh. With reduced motion on, no sweep runs
// and the shine is out of sight.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <memory>

namespace buzz {

class Button;
class Material;
class SceneObject;

class UIAnimation : public Behaviour {
  public:
    /// The shine, shown only while `button` is interactable.
    Ref<SceneObject> EffectImage;
    /// Seconds between two sweeps; default 3.
    float DelayTime = 3.0f;
    /// The shine's material; its main texture is shifted.
    std::shared_ptr<Material> material;
    /// The current horizontal texture offset; default 0.7.
    float offsetPlus = 0.7f;
    /// Where a sweep ends; default -0.7.
    float offsetMinus = -0.7f;
    /// Whether the button could be pressed when the current sweep began; default true.
    bool ButtonDisableCheck = true;
    /// The button the shine belongs to; without one the shine always runs.
    Ref<Button> button;

    void OnStart() override;
    void OnActivate() override;
    /// One sweep after another, for the object's life.
    Sequence TimeDelay();

  private:
    /// Reduced motion is on: the shine is hidden (and shown again once it is off).
    void Still();
    bool stilled_ = false;
    bool started_ = false;
};

} // namespace buzz
