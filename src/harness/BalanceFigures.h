// What one balance run measured: per mode when it was entered and when its goal was met,
// the level the player arrived with and what the money went on; money and income over
// time; every purchase and level-up. Times are game minutes: played (the game running,
// ad screens included) and elapsed (played plus the time the game stayed closed).
#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace buzz {

struct BalanceFigures {
    /// The upgrade rows in the panel's order; spend and purchases are kept per row.
    static constexpr std::array<const char*, 5> Upgrades{"speed", "earning", "hiring", "plant", "flower"};

    struct Moment {
        double played = 0.0;
        double elapsed = 0.0;
    };
    struct Spend {
        /// Purchases paid with money, and the money they took.
        long bought = 0;
        double money = 0.0;
        /// Purchases a watched ad paid.
        long byAd = 0;
    };
    struct Mode {
        int index = 0;
        std::string name;
        int levelGoal = 0;
        /// Experience level when the mode's game scene first ran.
        int arrivalLevel = 0;
        /// When the mode's game scene first ran; none when the run never got there.
        std::optional<Moment> entered;
        /// First moment the goal held: every bee hired, the level reached, the money
        /// covering the hiring price. None when the run ended first.
        std::optional<Moment> goal;
        std::array<Spend, Upgrades.size()> spend{};
    };
    struct Sample {
        Moment at;
        double money = 0.0;
        /// Delivery money of the last game minute, as the top bar shows it.
        double incomePerMinute = 0.0;
        int mode = 0;
        int level = 0;
    };
    struct Event {
        enum class Kind { Purchase, LevelUp, Visit };
        Kind kind = Kind::Purchase;
        Moment at;
        int mode = 0;
        /// The upgrade bought ("hiring"), or the level reached ("12"), or the visit's number.
        std::string what;
        /// Money paid for a purchase; 0 for one a watched ad paid.
        double money = 0.0;
    };

    bool watchAds = false;
    /// Hours the game stayed closed between visits; none: played without a break.
    std::optional<double> idleHours;
    double visitMinutes = 0.0;
    bool finished = false;
    std::string message;
    Moment end;
    int visits = 0;
    long purchases = 0;
    long adsWatched = 0;
    std::vector<Mode> modes;
    std::vector<Sample> samples;
    std::vector<Event> events;

    /// Game minutes from the goal before (or the start) to this mode's goal, on `clock`.
    std::optional<double> ModeMinutes(size_t mode, double Moment::*clock) const;

    nlohmann::ordered_json ToJson() const;
};

} // namespace buzz
