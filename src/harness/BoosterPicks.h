// What the bot takes for ads beside its purchases, when told to watch them: the power-up
// buttons, the coin boosters, the speed booster store's ad offers and the prize wheel
// (watch, spin, claim). Each pick is a tap a player makes; a panel the bot opened is used
// and closed again before anything else. The wheel asks only for an ad a spin, so the bot
// spins it as a player would, now and then: once every WheelEverySeconds.
#pragma once
#include <optional>
#include <string>

namespace buzz {

class World;

class BoosterPicks {
  public:
    /// Game seconds from one wheel ad to the next. Default 300.
    double WheelEverySeconds = 300.0;

    /// The control to tap in the booster panel that shows; empty to wait a moment (a wheel
    /// turning, a cross not yet shown); none when no booster panel shows.
    std::optional<std::string> InPanel(const World& world) const;
    /// The control that starts a booster worth taking at game second `now`; none when no
    /// booster is worth a tap now.
    std::optional<std::string> Fresh(const World& world, double now);

  private:
    double nextWheel_ = 0.0;
};

} // namespace buzz
