// The pass-through scene of every mode change and of the game reset: 2 s, then the
// game scene.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class CLoadingSAcript : public Behaviour {
  public:
    /// Waits 2 s, then loads "GamePlay".
    Sequence TimeDelay();

  protected:
    void OnStart() override;
};

} // namespace buzz
