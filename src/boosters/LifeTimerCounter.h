// A minute countdown on the store booster's clock: its minutes left are stored, and the
// time since the clock's moment is counted off when it starts again.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class TextLabel;

class LifeTimerCounter : public Behaviour {
  public:
    /// Seconds counted within the current minute.
    float timer = 0.0f;
    /// `timer` truncated.
    int score = 0;
    /// Remaining time as MM:SS; its object shows while the countdown runs.
    Ref<TextLabel> timerText;
    /// Minutes left after the current one. Default 10.
    int mint = 10;
    /// Seconds shown: 59 - score.
    int sec = 0;

    /// Starts a countdown of `Mint` minutes.
    void TimerStart(int Mint);

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void Tick();
};

} // namespace buzz
