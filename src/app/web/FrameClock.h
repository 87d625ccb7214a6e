// Frame steps from the browser's animation-frame times. A hidden tab gets no frames, so
// the first one after it would cover the whole pause; it is capped, and what the game
// owes for time away it reads from the device clock, which follows the wall clock.
#pragma once
#include <optional>

namespace buzz {

class FrameClock {
  public:
    /// Longest step the game sees, seconds.
    static constexpr double MaxStep = 0.1;
    /// Step of the first frame, seconds.
    static constexpr double FirstStep = 1.0 / 60.0;

    /// The step, in seconds, of a frame at `nowMs` (monotonic milliseconds).
    double Tick(double nowMs);

  private:
    std::optional<double> lastMs_;
};

} // namespace buzz
