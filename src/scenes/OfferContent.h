// What content/offers.json holds: the prices, amounts and durations of the offers the
// scene sets up. Each section lists its keys once; a wrong or unknown entry is reported
// with its key path and the entry keeps the game's own default.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class TextResources;

struct OfferContent {
    struct ExtraBee {
        /// Cash (money string) that buys the lucky bee's reward without an ad. Default "10".
        std::string cashPrice = "10";
    };
    struct LevelUp {
        /// Cash (money string) of the multiplied level-up collection. Default "20".
        std::string cashPrice = "20";
        /// Times the reward is paid for that cash. Default 3.
        int cashMultiplier = 3;
    };

    /// The collects of the earnings made while the player was away: plain, multiplied for
    /// cash, or multiplied for a watched ad.
    struct Offline {
        /// Cash (money string) of the multiplied collect. Default "10".
        std::string cashPrice = "10";
        /// Times the earnings are paid for that cash. Default 2.
        int cashMultiplier = 2;
        /// Times they are paid for a watched ad. Default 3.
        int adMultiplier = 3;
    };

    /// One money pack of the cash store: the apiary's earnings of `minutes` for `cashPrice` cash.
    struct StorePack {
        int minutes = 30;
        int cashPrice = 10;
    };
    struct Store {
        /// From the top of the store down; 1 to MaxStorePacks of them.
        std::vector<StorePack> packs{{30, 10}, {60, 18}, {120, 30}};
    };
    /// When an interstitial ad may show as the player moves on to the next apiary.
    struct Interstitial {
        /// Seconds of a run before the first one. Default 300.
        int notBeforeSeconds = 300;
        /// Seconds from one to the next, at least. Default 180.
        int everySeconds = 180;
    };
    struct CoinBooster {
        /// Seconds one x2 or x3 booster adds. Default 30.
        int seconds = 30;
        /// Minutes of the main-menu x2 booster. Default 5.
        int menuMinutes = 5;
    };

    /// One power-up button: the booster it offers for an ad ("x2" or "x3" coins, "speed"
    /// for the super bees, "honey" for the golden honey) and the least bees the apiary
    /// needs for it to show.
    struct PowerUp {
        std::string offer = "x2";
        int beeCount = 1;
    };
    struct PowerUps {
        /// Seconds between two draws of a button. Default 30.
        int delaySeconds = 30;
        std::vector<PowerUp> buttons{{"x2", 3}, {"x3", 6}};
    };
    /// One slot of the prize wheel. The game pays by slot number, so the kinds stand in a
    /// fixed order: money at 0, 3 and 5, cash at 1 and 6, the speed boost at 2, the coin
    /// multiplier at 4 and the empty slot at 7.
    struct WheelSlot {
        /// "coins", "cash", "speed", "multiplier" or "empty".
        std::string kind;
        /// The prize's name in the wheel's results.
        std::string name;
        /// Share of the spins that land here, against the others.
        int weight = 1;
        std::string picture;
        /// Cash slots: the exclusive upper bound of the amount drawn.
        int cashAmount = 0;
        /// Booster slots: the label on the slot and the prize panel.
        std::string label;
    };
    struct Wheel {
        /// Seconds a spin turns before it rests. Default 4.
        int spinSeconds = 4;
        std::vector<WheelSlot> slots{{"coins", "Speed Coins", 16, "Coin", 0, ""},
                                     {"cash", "Cash", 10, "Gem", 100, ""},
                                     {"speed", "Super Bee", 12, "Speed", 0, "Super Bee"},
                                     {"coins", "Hiring Coins", 16, "Coin", 0, ""},
                                     {"multiplier", "Coins x2", 12, "Star", 0, "Coins x2"},
                                     {"coins", "Earning Coins", 16, "Coin", 0, ""},
                                     {"cash", "Cash", 8, "Gem", 50, ""},
                                     {"empty", "Empty", 10, "Cross", 0, ""}};
    };
    /// A reward that comes round on a timer: its unit, its amount, every so many minutes.
    struct TimedReward {
        std::string unit;
        int amount = 1;
        int everyMinutes = 30;
    };
    struct TimedRewards {
        std::vector<TimedReward> rewards{{"Cash", 5, 30}, {"Coins", 500, 60}};
    };
    /// The kinds of the wheel's slots in the order the game pays them.
    static const std::vector<std::string_view>& WheelKinds();

    /// Power-up buttons the screen has room for.
    static constexpr int MaxPowerUps = 4;

    /// Packs the store's window has room for.
    static constexpr int MaxStorePacks = 4;

    /// One offer of the speed booster store: every bee `factor` times as fast for `minutes`.
    struct SpeedOffer {
        int factor = 2;
        int minutes = 5;
        /// Cash (money string).
        std::string cashPrice = "10";
    };
    struct SpeedBooster {
        /// From the top down; the first is also the one an ad pays.
        std::vector<SpeedOffer> offers{{2, 5, "10"}, {3, 10, "25"}, {4, 15, "40"}};
    };
    /// Offers the speed booster store has room for.
    static constexpr int MaxSpeedOffers = 3;

    ExtraBee extraBee;
    LevelUp levelUp;
    Offline offline;
    Store store;
    Interstitial interstitial;
    CoinBooster coinBooster;
    PowerUps powerUps;
    SpeedBooster speedBooster;
    Wheel wheel;
    TimedRewards timedRewards;

    /// Reads an offers text over the defaults; every problem goes to `problems` as
    /// "key.path: what".
    static OfferContent Parse(std::string_view text, std::vector<std::string>& problems);
    /// Loads the text resource "offers", logging each problem as a warning.
    static OfferContent Load(const TextResources& texts);
};

} // namespace buzz
