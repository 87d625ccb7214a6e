// The player's statistics over every apiary since the last game reset: time played, honey
// drops delivered, money earned, bees hired, upgrades bought, levels reached, apiaries
// completed, ads watched and the best earning in a minute. Counted in memory where the
// events happen, each count set at once under a key of its own in the preference store
// (the time once a second) without saving it: whatever saves the store next takes them
// along, and StatisticsKeeper saves it when nothing else did. Counting never touches the heap.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace buzz {

class PreferenceStore;

class Statistics {
  public:
    /// What is counted one at a time.
    enum class Tally {
        DropsDelivered,
        BeesHired,
        UpgradesBought,
        LevelsReached,
        ApiariesCompleted,
        AdsWatched
    };
    static constexpr std::size_t TallyCount = 6;
    /// Game seconds the best earning is summed over.
    static constexpr int MinuteSeconds = 60;
    /// Played seconds after which the time is saved even when nothing else saves the store.
    static constexpr double LongestUnsaved = 60.0;

    /// The running application's statistics, read from its store on first use; null
    /// without an application.
    static Statistics* Current();

    // What the game counts; each does nothing without an application.
    /// One more of `tally`.
    static void Count(Tally tally);
    /// A honey drop delivered for `earning` (its money is counted by Earned as well).
    static void Delivered(long long earning);
    /// Money that came to the player: a delivery, a reward, a pack, the time away.
    static void Earned(std::string_view money);
    /// Wipes the statistics with the game's progress: all zero in memory (the reset deletes
    /// the stored keys), and nothing left to save.
    static void Wipe();

    /// Reads the statistics from `store`, where it sets them from then on.
    explicit Statistics(PreferenceStore& store);

    /// Adds played seconds; `scaledSeconds` of them are game time (an ad screen stops it),
    /// on which the best minute is measured.
    void Play(double seconds, double scaledSeconds);

    double TimePlayed() const { return timePlayed_; }
    /// Whole seconds played.
    long long SecondsPlayed() const { return static_cast<long long>(timePlayed_); }
    int Of(Tally tally) const { return tallies_[static_cast<std::size_t>(tally)]; }
    /// All money earned, a money string.
    const std::string& MoneyEarned() const { return moneyEarned_; }
    /// The most delivery money in any 60 game seconds (whole seconds of the game clock).
    long long BestPerMinute() const { return bestPerMinute_; }
    /// Changes with every count (not with the time), so a display can tell when to look again.
    std::uint64_t Changes() const { return changes_; }

    /// Whether the store should be saved for the statistics: it holds a value of theirs
    /// that no save has taken yet, and that is a count, or the time has waited
    /// LongestUnsaved, or the game is `closing`.
    bool WantsSave(bool closing);

    // The stored keys.
    static constexpr std::string_view TimePlayedKey = "StatsTimePlayed";
    static constexpr std::string_view MoneyEarnedKey = "StatsMoneyEarned";
    static constexpr std::string_view BestPerMinuteKey = "StatsBestPerMinute";
    static const std::array<std::string_view, TallyCount> TallyKeys;

  private:
    /// Marks a value set in the store: `count` for a count, false for the time.
    void Stored(bool count);
    void StoreTally(Tally tally);
    void StoreBest();
    /// Moves the ring to the second the game clock is in, emptying the seconds passed.
    void ReachSecond(long long second);

    PreferenceStore* store_;
    double timePlayed_ = 0.0;
    std::array<int, TallyCount> tallies_{};
    std::string moneyEarned_;
    long long bestPerMinute_ = 0;

    // Delivery money per second of the game clock, the last minute of it, and its sum.
    double gameClock_ = 0.0;
    long long second_ = 0;
    std::array<long long, MinuteSeconds> perSecond_{};
    long long minuteSum_ = 0;

    std::uint64_t changes_ = 0;
    // What the store holds of ours that no save has taken: set since its save number
    // `unsavedAt_`, a count among it, the time played when it began.
    bool unsaved_ = false;
    bool unsavedCount_ = false;
    long unsavedAt_ = 0;
    double unsavedSince_ = 0.0;
};

} // namespace buzz
