// Plays the game by itself through the taps a player makes: collects a completed level and
// the earnings of the time away, buys the cheapest affordable upgrade that is not at its
// cap and whose precondition holds, and moves on when the next-mode panel shows. Told to
// watch ads, it takes the ad where one pays for that same step (the plant or flower it
// would buy, the level-up's double reward, the multiplied earnings of the time away),
// takes the boosters and spins the wheel (BoosterPicks), and closes the ad screen once the
// ad has run.
#pragma once
#include "harness/BoosterPicks.h"

#include <optional>
#include <string>

namespace buzz {

class GameSession;

class GameBot {
  public:
    /// Seconds of game time between two decisions. Default 0.5.
    double decisionSeconds = 0.5;
    /// Whether the bot watches rewarded ads. Default false, so balance runs stay comparable.
    bool watchAds = false;

    struct Result {
        bool reached = false;
        std::string message;
        /// Game seconds the bot played.
        double gameSeconds = 0.0;
        long taps = 0;
        long purchases = 0;
        /// Frames the bot waited under ad screens (the game is paused there), and its taps
        /// that closed them: what a run with ads spends beyond the same run without.
        long adFrames = 0;
        long adTaps = 0;
    };

    explicit GameBot(GameSession& session) : session_(session) {}
    /// Plays until mode `untilMode` is entered (default: the one after the starting mode)
    /// and its start sequence has run, or gives up after `maxGameHours`.
    Result Play(std::optional<int> untilMode, double maxGameHours);
    /// One decision: the path it tapped, or empty when it had nothing to do.
    std::string Act();
    /// Ad screens the bot has closed after their countdown.
    long AdsClosed() const { return adTaps_; }

  private:
    bool TapPath(const std::string& path);
    /// The watch-ad button that pays for the same step as `buy`, when it can be used; else `buy`.
    std::string AdInsteadOf(const std::string& buy) const;
    /// The buy button of the cheapest upgrade the bot may buy now, or empty.
    std::string CheapestUpgrade() const;

    GameSession& session_;
    BoosterPicks boosters_;
    long taps_ = 0;
    long purchases_ = 0;
    long adTaps_ = 0;
};

} // namespace buzz
