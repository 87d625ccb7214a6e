// Plays the bot from the session's start through every mode to the last mode's goal and
// measures the game as it goes (BalanceFigures). Played in one sitting, or as a player
// who opens the game for a few minutes and closes it for hours between visits.
#pragma once
#include "harness/BalanceFigures.h"
#include "harness/GameBot.h"

#include <array>
#include <optional>
#include <string>

namespace buzz {

class GameSession;

struct BalanceOptions {
    /// The bot watches ads, takes boosters and spins the wheel. Default off.
    bool watchAds = false;
    /// Hours the game stays closed after each visit; none: played without a break.
    std::optional<double> idleHours;
    /// Game minutes a visit lasts. Default 5.
    double visitMinutes = 5.0;
    /// Played game hours after which the run gives up. Default 12.
    double maxGameHours = 12.0;
    /// Played game seconds between two samples of money and income. Default 30.
    double sampleSeconds = 30.0;
};

class BalanceRun {
  public:
    BalanceRun(GameSession& session, BalanceOptions options);
    BalanceFigures Play();

  private:
    /// What the bot's decision may change: read before and after each one.
    struct Snapshot {
        bool inGame = false;
        int mode = 0;
        std::array<double, BalanceFigures::Upgrades.size()> levels{};
        std::array<std::string, BalanceFigures::Upgrades.size()> prices{};
        int expLevel = 0;
    };
    /// In the game only once a game scene has loaded for the current mode: the mode
    /// changes while the scene it leaves still runs.
    Snapshot Take();
    BalanceFigures::Moment Now() const;
    void Record(const std::string& tapped, const Snapshot& before, const Snapshot& after);
    /// Fills in the modes at the first game scene and notes each mode's arrival.
    void NoteMode(const Snapshot& now);
    void Sample(const Snapshot& now);
    /// Whether the current mode's goal holds now, once the game scene's start sequence has
    /// stored the mode's starting prices.
    bool GoalHolds(const Snapshot& now);
    /// Closes the game for the idle hours and opens it again.
    bool TakeABreak();

    GameSession& session_;
    BalanceOptions options_;
    GameBot bot_;
    BalanceFigures figures_;
    double begin_ = 0.0;
    double awaySeconds_ = 0.0;
    double nextSample_ = 0.0;
    /// The mode last seen and the scene load count when it changed; unknown after a start
    /// until the game scene runs, since the start sets the mode from the store.
    bool modeUnknown_ = true;
    int lastMode_ = 0;
    long modeChangedAtLoad_ = -1;
    /// The game scene load being played and the session second it was first seen.
    long sceneLoad_ = -1;
    double sceneSince_ = 0.0;
};

} // namespace buzz
