// The demo scene's one behaviour: bounces its object between two heights on a timed
// sequence and gives it a punch-scale at each turn, so the sim exercises both timers.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class DemoBouncer : public Behaviour {
  public:
    /// Seconds of one leg of the bounce. Default 0.5.
    float legSeconds = 0.5f;
    /// Height of the top of the bounce, world units. Default 2.
    float height = 2.0f;
    /// Completed legs so far.
    int legs = 0;

  protected:
    void OnStart() override;

  private:
    Sequence BounceTimeDelay();
};

} // namespace buzz
