/*
 * Picks the booster control the bot should tap next and returns its object path, leaving the tap
 * itself to the caller. InPanel serves the booster panel that shows now, while Fresh looks for
 * something new to start from the main screen. Both use the same ad and idle checks, so a panel is
 * opened on much the same grounds on which it is then used. An empty path means wait and nullopt
 * means nothing to do here, so callers must keep the two apart. The only state kept is the time of
 * the next wheel ad, which Fresh moves on.
 */
#include "harness/BoosterPicks.h"

#include "apiary/ProcessManager.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "harness/ObjectPath.h"
#include "platform/Button.h"
#include "platform/World.h"
#include "services/AdServiceManager.h"

#include <array>

namespace buzz {

namespace {

const std::string PrizeClaim = "UI/WheelPrizePanel/ClaimButton";
const std::string WheelPanel = "UI/WheelPanel";
const std::string WheelSpin = "UI/WheelPanel/SpinButton";
const std::string SideSpin = "UI/MainUI/SpinWheelButton";
const std::string SideWheelAd = "UI/MainUI/SpinWheelWatchAdButton";
const std::string CoinPanel = "UI/CoinMultiplierPanel";
const std::string CoinOpen = "UI/MainUI/BoostButton";
const std::string SpeedStore = "UI/SpeedStorePanel";
const std::string SpeedStoreOpen = "UI/MainUI/SpeedStoreButton";
const std::string SpeedStoreMessage = "UI/SpeedStoreMessagePanel";
const std::array<std::string, 4> PowerUps = {"UI/MainUI/PowerUp0", "UI/MainUI/PowerUp1", "UI/MainUI/PowerUp2",
                                             "UI/MainUI/PowerUp3"};

SceneObject* At(const World& world, const std::string& path) {
    return ObjectPath::Resolve(world, path);
}

bool Shown(const World& world, const std::string& path) {
    SceneObject* object = At(world, path);
    return object && object->ActiveInHierarchy();
}

/// The button would take a click: interactable, whether or not its panel shows now.
bool Enabled(const World& world, const std::string& path) {
    // Fresh judges buttons inside panels that are still closed, where a test for being shown would
    // always fail.
    SceneObject* object = At(world, path);
    const Button* button = object ? object->Get<Button>() : nullptr;
    return button && button->interactable;
}

bool Usable(const World& world, const std::string& path) {
    return Shown(world, path) && Enabled(world, path);
}

bool AdReady() {
    const AdServiceManager* ads = AdServiceManager::Instance();
    return ads && ads->isRewardedAvailable();
}

/// The panel's cross, or a wait until it shows.
std::string Close(const World& world, const std::string& panel) {
    const std::string cross = panel + "/CloseButton";
    return Shown(world, cross) ? cross : std::string();
}

bool CoinBoosterIdle() {
    // Both timers must have run out. Without a ProcessManager the answer is false, and
    // CoinPanelPick relies on that.
    const ProcessManager* apiary = ProcessManager::Instance;
    return apiary && apiary->tempMultiplyTimerValue <= 0.0f && apiary->tempMultiply3xTimerValue <= 0.0f;
}

bool MenuBoosterIdle() {
    const CoinMultiplyTimerScript* menu = CoinMultiplyTimerScript::Instance;
    return menu && menu->SecondsLeft() <= 0.0;
}

/// The speed store's ad offer worth taking now, or empty.
std::string SpeedStoreOffer(const World& world) {
    const SpeedIncreaseTimerScript* store = SpeedIncreaseTimerScript::Instance;
    const ProcessManager* apiary = ProcessManager::Instance;
    const HoneyColorScript* honey = HoneyColorScript::Instance;
    const struct {
        const char* row;
        bool idle;
    } offers[] = {
        {"AdOffer", store && store->RunningOffer() < 0},
        {"SuperBeeOffer", apiary && apiary->tempSpeedTimerValue <= 0.0f},
        {"HoneyOffer", honey && honey->tempHoneyTimerValue <= 0.0f},
    };
    // The table's order is the priority: the first idle row with an enabled button wins. A row
    // whose singleton is absent counts as not idle.
    for (const auto& offer : offers) {
        const std::string button = SpeedStore + "/" + offer.row + "/WatchAdButton";
        if (offer.idle && Enabled(world, button)) return button;
    }
    return {};
}

std::string CoinPanelPick(const World& world) {
    if (AdReady() && CoinBoosterIdle()) {
        // CoinBoosterIdle has just shown that Instance is set, so it is read unchecked. With
        // boosterSelect at 2 this call returns X3Button; ActivateButton is considered only by a
        // later call that finds 3.
        if (ProcessManager::Instance->boosterSelect != 3) return CoinPanel + "/X3Button";
        if (Usable(world, CoinPanel + "/ActivateButton")) return CoinPanel + "/ActivateButton";
    }
    if (AdReady() && MenuBoosterIdle() && Usable(world, CoinPanel + "/MenuBoostButton"))
        return CoinPanel + "/MenuBoostButton";
    return Close(world, CoinPanel);
}

} // namespace

std::optional<std::string> BoosterPicks::InPanel(const World& world) const {
    // The order decides which panel is served when several show at once: the prize before the
    // wheel, and the store's message before the store.
    if (Shown(world, PrizeClaim)) return PrizeClaim;
    if (Shown(world, WheelPanel)) return Shown(world, WheelSpin) ? WheelSpin : std::string();
    if (Shown(world, CoinPanel)) return CoinPanelPick(world);
    if (Shown(world, SpeedStoreMessage)) return Close(world, SpeedStoreMessage);
    if (Shown(world, SpeedStore)) {
        const std::string offer = AdReady() ? SpeedStoreOffer(world) : std::string();
        // SpeedStoreOffer tests only that the button is enabled, so whether it also shows is
        // tested here.
        return Usable(world, offer) ? offer : Close(world, SpeedStore);
    }
    return std::nullopt;
}

std::optional<std::string> BoosterPicks::Fresh(const World& world, double now) {
    for (const std::string& powerUp : PowerUps)
        if (Usable(world, powerUp)) return powerUp;
    if (Usable(world, SideSpin)) return SideSpin;
    if (now >= nextWheel_ && Usable(world, SideWheelAd)) {
        // The wait starts when the path is handed out, whether or not the tap lands. Picked at
        // second 100, the wheel ad is not offered again before second 400 at the default interval.
        nextWheel_ = now + WheelEverySeconds;
        return SideWheelAd;
    }
    // The picks above go by their buttons alone; those below are worth opening only with a
    // rewarded ad ready.
    if (!AdReady()) return std::nullopt;
    const bool coinWorthIt =
        CoinBoosterIdle() || (MenuBoosterIdle() && Enabled(world, CoinPanel + "/MenuBoostButton"));
    if (coinWorthIt && Usable(world, CoinOpen)) return CoinOpen;
    if (!SpeedStoreOffer(world).empty() && Usable(world, SpeedStoreOpen)) return SpeedStoreOpen;
    return std::nullopt;
}

} // namespace buzz
