// Multiplies the coin multiplier by a value for good (until the scene ends): a booster the
// scene may offer with a control of its own. Nothing ends it.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class SceneObject;
class TextLabel;

class MultiplierTimerScript : public Behaviour {
  public:
    /// The scene's script; null while none is created.
    static MultiplierTimerScript* Instance;

    /// Shown once the factor is applied.
    Ref<SceneObject> TimerObj;
    /// Hidden once the factor is applied.
    Ref<SceneObject> ButtonObj;
    /// Not read by any operation.
    int tempValue = 0;
    /// Not written by any operation.
    Ref<TextLabel> textInfo;
    /// Not read by any operation.
    float tempSpeed = 0.0f;

    /// Multiplies the coin multiplier by `value`; a result of 0 or less becomes 1.
    void CoinMultiplierFunction(int value);

  protected:
    void OnStart() override;
    void OnRemove() override;
};

} // namespace buzz
