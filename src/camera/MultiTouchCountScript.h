// Quick taps on the middle of the screen make the worker bees hurry: two taps of one
// finger, each within MaxDubbleTapTime of the last, set TapTapSpeedCheck, and it stays set
// while the tapping goes on and drops MaxDubbleTapTime after the last tap. Taps near the
// screen's edges, taps while a second finger is down and taps that began on the interface
// (a buy button, a panel) count nothing.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class MultiTouchCountScript : public Behaviour {
  public:
    /// The scene's counter; set at creation, cleared at removal.
    static MultiTouchCountScript* Instance;

    /// Taps counted in the current series.
    int TapCount = 0;
    /// The longest pause between two taps of a series, seconds; set by the scene.
    float MaxDubbleTapTime = 0.3f;
    /// Scene time at which the series ends unless another tap comes.
    double NewTime = 0.0;
    /// True while a series of two or more taps goes on: the bees fly faster.
    bool TapTapSpeedCheck = false;

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnFrame() override;
};

} // namespace buzz
