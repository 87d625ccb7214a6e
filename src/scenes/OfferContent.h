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

    /// One power-up button: the coin booster it offers for an ad ("x2" or "x3") and the
    /// least bees the apiary needs for it to show.
    struct PowerUp {
        std::string offer = "x2";
        int beeCount = 1;
    };
    struct PowerUps {
        /// Seconds between two draws of a button. Default 30.
        int delaySeconds = 30;
        std::vector<PowerUp> buttons{{"x2", 3}, {"x3", 6}};
    };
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
    Store store;
    Interstitial interstitial;
    CoinBooster coinBooster;
    PowerUps powerUps;
    SpeedBooster speedBooster;

    /// Reads an offers text over the defaults; every problem goes to `problems` as
    /// "key.path: what".
    static OfferContent Parse(std::string_view text, std::vector<std::string>& problems);
    /// Loads the text resource "offers", logging each problem as a warning.
    static OfferContent Load(const TextResources& texts);
};

} // namespace buzz
