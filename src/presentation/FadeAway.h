// A pop-up that fades where it stands instead of flying off, for players who asked for
// less motion: the alpha of its world text, labels and images falls to nothing over
// `seconds` of scene time.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class SceneObject;

class FadeAway : public Behaviour {
  public:
    /// Seconds until it is clear; default 2.
    float seconds = 2.0f;

    /// Starts the fade of `object` and everything under it.
    static FadeAway& Start(SceneObject& object, float seconds);

    void OnFrame() override;

  private:
    void SetShare(SceneObject& object, float share) const;
    float elapsed_ = 0.0f;
    float shown_ = 1.0f; // the share of the starting alpha last set
};

} // namespace buzz
