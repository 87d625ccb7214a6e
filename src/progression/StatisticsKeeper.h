// Runs the statistics' clock in the game scene and, at the end of a frame that counted
// something nothing else saved, saves the preference store; the time alone waits for
// another save, a minute at most, or the quit. So a delivery's save takes its counts along.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class StatisticsKeeper : public Behaviour {
  protected:
    void OnFrame() override;
    void OnLateFrame() override { Keep(false); }
    void OnQuit() override { Keep(true); }

  private:
    /// Saves the store when the statistics want it; `closing` saves the time as well.
    void Keep(bool closing);
};

} // namespace buzz
