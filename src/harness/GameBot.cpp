/*
 * Plays the game by looking at the screen, tapping one thing and letting some game time pass. Act
 * makes one decision by going down a fixed order, from what lies over the game to ordinary
 * purchases, and returns at the first case that applies. Play repeats Act until the target mode
 * has been entered, the time limit is reached or the application stops. All taps go through
 * TapPath, which counts them and tells whether the intended control took them.
 */
#include "harness/GameBot.h"

#include "apiary/ProcessManager.h"
#include "harness/GameSession.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "platform/Button.h"
#include "presentation/TutorialScript.h"
#include "progression/CurrencyManager.h"
#include "scenes/GamePlayScene.h"

namespace buzz {

namespace {

const std::string UpgradeRows = "UI/MainUI/UpgradePanel/";
const std::string CollectButton = "UI/MainUI/TopBar/CollectButton";
const std::string LevelUpCollect = "UI/LevelUpPanel/CollectButton";
const std::string NextButton = "UI/NextModePanel/NextButton";
const std::string LevelUpAd = "UI/LevelUpPanel/WatchAdButton";
const std::string OfflineCollect = "UI/OfflineRewardPanel/CollectButton";
const std::string OfflineAd = "UI/OfflineRewardPanel/WatchAdButton";
const std::string AdScreen = "UI/AdScreen";
const std::string AdClose = "UI/AdScreen/CloseButton";

bool Shown(const World& world, const std::string& path) {
    SceneObject* object = ObjectPath::Resolve(world, path);
    return object && object->ActiveInHierarchy();
}

bool Usable(const World& world, const std::string& path) {
    SceneObject* object = ObjectPath::Resolve(world, path);
    const Button* button = object ? object->Get<Button>() : nullptr;
    return button && button->interactable && object->ActiveInHierarchy();
}

// Compared as the game compares a price with the money: by canonical value.
bool Cheaper(const std::string& a, const std::string& b) {
    // Strictly cheaper: a sum of 50 does not cover 80, so 50 is cheaper than 80, but not the other
    // way round.
    return !CurrencyData::Covers(a, b);
}

// The button of the tutorial's step on show, as a player reads it; empty when none shows.
std::string TutorialButton(const World& world) {
    for (const TutorialScript* tutorial : world.FindComponents<TutorialScript>())
        for (const Ref<SceneObject>& step : tutorial->Tutorial)
            if (step && step->ActiveInHierarchy()) return ObjectPath::Of(*step) + "/NextButton";
    return {};
}

} // namespace

bool GameBot::TapPath(const std::string& path) {
    std::string error;
    bool found = false;
    SceneObject* took = session_.Tap(path, error, found);
    // Counts attempts, so a tap that another control took, or that found nothing, is in the total
    // too.
    ++taps_;
    // Success needs the very control asked for; a panel lying on top that takes the tap makes this
    // false.
    return took && ObjectPath::Of(*took) == path;
}

std::string GameBot::CheapestUpgrade() const {
    const CurrencyManager* manager = CurrencyManager::Instance;
    const auto& record = CurrencyData::Instance;
    if (!manager || !record || !ProcessManager::Instance) return {};
    const int mode = ProcessManager::CurrentMode;
    // The mode indexes ModeRequirement below, so a mode outside the table yields no upgrade.
    if (mode < 0 || mode >= static_cast<int>(manager->ModeRequirement.size())) return {};
    const EachModeDetailClass& caps = manager->ModeRequirement[mode];
    const Preferences prefs = Preferences::Instance();
    const int bees = prefs.BeeCount(), plants = prefs.PlantLevel(), flowers = prefs.FlowerLevel();
    struct Option {
        const char* row;
        bool open;
        std::string price;
    };
    // Each row is open while its level is below its limit and the manager does not report it done.
    // With 2 plants and 3 flowers, hiring is open up to the 10th bee if the capacity allows it,
    // and a 4th flower may be bought, but not a 5th.
    const Option options[] = {
        {"Speed", prefs.SpeedLevel() < caps.SpeedMaxLevel && !manager->SpeedDone(),
         CurrencyData::GetPrice(record->SpeedUpgrade, mode)},
        {"Earning", prefs.EarningLevel() < caps.EarningMaxLevel && !manager->EarnDone(),
         CurrencyData::GetPrice(record->EarningUpgrade, mode)},
        {"Hiring",
         bees < ProcessManager::Instance->BeeCapacity() && bees < 2 * (flowers + plants) &&
             !manager->HireDone(),
         CurrencyData::GetPrice(record->HiringUpgrade, mode)},
        {"Plant", plants <= 17 && !manager->PlantDone(), CurrencyData::GetPrice(record->PlantPrice, mode)},
        {"Flower", flowers < 2 * plants && !manager->FlowerDone(),
         CurrencyData::GetPrice(record->FlowerPrice, mode)},
    };
    // Only open and affordable rows compete. A later row must be strictly cheaper to replace the
    // best so far, so at equal prices the earlier row stays.
    const Option* best = nullptr;
    for (const Option& option : options)
        if (option.open && CurrencyData::Covers(record->currencyValue, option.price) &&
            (!best || Cheaper(option.price, best->price)))
            best = &option;
    return best ? UpgradeRows + best->row + "/BuyButton" : std::string();
}

std::string GameBot::AdInsteadOf(const std::string& buy) const {
    if (!watchAds || buy.empty()) return buy;
    // Swaps the last part of the path: "UI/MainUI/UpgradePanel/Plant/BuyButton" becomes
    // "UI/MainUI/UpgradePanel/Plant/WatchAdButton". As `buy` is already an affordable upgrade, an
    // ad replaces a purchase here but never adds one the bot could not pay for.
    const std::string ad = buy.substr(0, buy.rfind('/') + 1) + "WatchAdButton";
    return Usable(session_.GetWorld(), ad) ? ad : buy;
}

std::string GameBot::Act() {
    World& world = session_.GetWorld();
    // An ad on screen waits for its close button; the game below is paused meanwhile.
    if (Shown(world, AdScreen)) {
        // Until the close button shows and takes the tap, the decision ends here, so nothing under
        // the ad is touched and adTaps_ counts only ads really closed.
        if (!Shown(world, AdClose) || !TapPath(AdClose)) return {};
        ++adTaps_;
        return AdClose;
    }
    if (world.ActiveSceneName() != GamePlayScene::Name) return {};
    // A first start shows the tutorial over the game; the bot reads it through as a player.
    if (const std::string step = TutorialButton(world); !step.empty())
        return TapPath(step) ? step : std::string();
    // Then a booster's panel, as it lies over the rest until it is used and closed.
    if (watchAds)
        if (const std::optional<std::string> pick = boosters_.InPanel(world))
            return !pick->empty() && TapPath(*pick) ? *pick : std::string();
    if (Shown(world, NextButton)) return TapPath(NextButton) ? NextButton : std::string();
    // The earnings of the time away wait on a panel over the game, as the level-up does.
    if (Shown(world, OfflineCollect)) {
        const std::string collect = watchAds && Usable(world, OfflineAd) ? OfflineAd : OfflineCollect;
        return TapPath(collect) ? collect : std::string();
    }
    if (Shown(world, CollectButton)) {
        // Two taps in one decision: the first on the top bar, the second on the level-up panel.
        // The ad button is looked up only after the first tap, so that it is judged as that tap
        // left it. The path returned is the second one.
        if (!TapPath(CollectButton)) return {};
        const std::string collect = watchAds && Usable(world, LevelUpAd) ? LevelUpAd : LevelUpCollect;
        return TapPath(collect) ? collect : std::string();
    }
    if (watchAds)
        if (const std::optional<std::string> pick = boosters_.Fresh(world, session_.SceneSeconds()))
            return TapPath(*pick) ? *pick : std::string();
    const std::string upgrade = AdInsteadOf(CheapestUpgrade());
    if (!upgrade.empty() && TapPath(upgrade)) {
        // Counts an upgrade taken through its ad button as well as one paid for with money.
        ++purchases_;
        return upgrade;
    }
    return {};
}

GameBot::Result GameBot::Play(std::optional<int> untilMode, double maxGameHours) {
    Result result;
    const double begin = session_.SceneSeconds();
    const double limit = maxGameHours * 3600.0;
    // One frame runs before CurrentMode is read for the default target. It counts as played, since
    // `begin` was taken before it.
    session_.StepFrames(1);
    const int target = untilMode.value_or(ProcessManager::CurrentMode + 1);
    std::optional<double> enteredAt;
    // The mode changes before its scene loads: only a game scene loaded after that counts.
    std::optional<long> loadsAtChange;
    while (session_.Started()) {
        const double played = session_.SceneSeconds() - begin;
        // Fetched anew on each pass, because Advance may restart the application and so replace
        // the world.
        World& world = session_.GetWorld();
        // If the mode becomes the target while the load count is 4, the target counts as entered
        // once the count is 5 or more and the game scene is active. Leaving the target mode drops
        // the noted count.
        if (ProcessManager::CurrentMode != target)
            loadsAtChange.reset();
        else if (!loadsAtChange)
            loadsAtChange = world.SceneLoadCount();
        const bool inTarget = loadsAtChange && world.SceneLoadCount() > *loadsAtChange &&
                              world.ActiveSceneName() == GamePlayScene::Name;
        if (inTarget && !enteredAt) enteredAt = played;
        // Past the start sequence, so the new mode's starting prices are stored.
        if (enteredAt && played - *enteredAt >= 3.0) {
            result.reached = true;
            result.message = "entered mode " + std::to_string(target);
            break;
        }
        // Tested after the arrival, so a run that arrives just at the limit still counts as
        // reached.
        if (played >= limit) {
            result.message = "gave up after " + std::to_string(maxGameHours) + " game hours in mode " +
                             std::to_string(ProcessManager::CurrentMode);
            break;
        }
        Act();
        // Read after Act, so the wait following the tap that closed an ad is not counted if the
        // screen is gone. At 60 frames a second and the default interval, each decision under an
        // ad adds 30 frames.
        const bool underAd = Shown(session_.GetWorld(), AdScreen);
        const long frames = session_.Frames();
        session_.Advance(decisionSeconds);
        if (underAd) result.adFrames += session_.Frames() - frames;
    }
    if (!session_.Started()) result.message = "the application stopped";
    result.gameSeconds = session_.SceneSeconds() - begin;
    // These three counters run over the bot's whole life, including direct calls of Act, while
    // gameSeconds and adFrames cover this call alone.
    result.taps = taps_;
    result.purchases = purchases_;
    result.adTaps = adTaps_;
    return result;
}

} // namespace buzz
