// A stopwatch for the scene's controls: minutes, seconds and hundredths as texts of at
// least two digits, recomputed every frame while it runs.
#pragma once
#include "platform/Behaviour.h"

#include <string>

namespace buzz {

class TimeManager : public Behaviour {
  public:
    /// The scene's stopwatch; null while none is created.
    static TimeManager* Instance;

    std::string minuteText;
    std::string secondsText;
    std::string miliSecondsText;
    /// Scene time of the last start, in seconds. Default 0.
    double startTime = 0.0;
    /// Elapsed seconds at the last stop. Default 0.
    double stopTime = 0.0;
    /// Elapsed seconds, recomputed every frame. Default 0.
    double timerTime = 0.0;
    bool isRunning = false;

    void TimerStart();
    void TimerStop();
    /// Clears the texts; the times stay, so a later start continues from the last stop.
    void TimerReset();

    /// Recomputes timerTime at scene time `now` and, while running, the texts.
    void UpdateTimer(double now);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;
};

} // namespace buzz
