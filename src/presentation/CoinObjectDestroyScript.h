// Takes a coin of a pop-up out of the scene a fixed time after it set out, whatever it is
// doing then. The coin is switched off, which hands it back to the pop-ups' free coins:
// nothing is made or freed per pop-up.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class CoinObjectDestroyScript : public Behaviour {
  public:
    /// Seconds from the coin's start to its removal; default 5.
    float lifeSeconds = 5.0f;

  protected:
    void OnActivate() override;

  private:
    Sequence TimeDelay();
};

} // namespace buzz
