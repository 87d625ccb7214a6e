/*
 * Builds a JSON snapshot of the running game by reading script singletons, world components and
 * labels at fixed object paths. Collect puts the top-level object together and takes nested parts
 * from the helpers above it. Where a singleton or component is absent, a helper gives null or a
 * neutral value, so a snapshot can be taken in a scene that lacks it. Keys print in the order they
 * are assigned, because ordered_json keeps insertion order. Collect leaves the sound recorder's
 * mark alone: the same clips are listed again until MarkSoundsReported is called.
 */
#include "harness/GameState.h"

#include "apiary/ExtraQueenBee.h"
#include "apiary/ProcessManager.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "boosters/Example_3Rewards.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/OfflineTimerCounter.h"
#include "boosters/PowerUpButtonFillBarScript.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "boosters/SpinWheelScript.h"
#include "camera/CameraHandler.h"
#include "camera/MultiTouchCountScript.h"
#include "camera/SwipeInput.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "money/IncomeRate.h"
#include "money/OwedPayouts.h"
#include "money/Preferences.h"
#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/BackupExchange.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/LocalAdNetwork.h"
#include "platform/PrizeWheel.h"
#include "platform/ReducedMotion.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "presentation/CoinPopUps.h"
#include "presentation/FeedbackLabel.h"
#include "presentation/LargeTextScript.h"
#include "presentation/SoundScript.h"
#include "presentation/TutorialScript.h"
#include "progression/BackupManager.h"
#include "progression/Statistics.h"
#include "services/AdScreenScript.h"
#include "services/AdServiceManager.h"

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {

using nlohmann::ordered_json;

// Gives JSON null when the object or its TextLabel is missing, which keeps that case apart from a
// label whose text is empty. Resolve finds inactive objects too, so a hidden label still gives its
// text.
ordered_json LabelText(const World& world, std::string_view path) {
    SceneObject* object = ObjectPath::Resolve(world, path);
    TextLabel* label = object ? object->Get<TextLabel>() : nullptr;
    return label ? ordered_json(label->text) : ordered_json();
}

// Matches the end of the name, with case: "WheelPanel" and "AdScreen" pass, "PanelButton" does
// not.
bool IsPanelName(const std::string& name) {
    auto endsWith = [&](std::string_view tail) {
        // The size test must come first. For the name "Tab" and the tail "Panel", 3 - 5 would wrap
        // around to a huge position and compare would throw.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("Panel") || endsWith("Screen");
}

// Readiness comes from the ad manager, the ad on screen from the local network, so each half is
// filled in even when the other source is missing.
ordered_json AdsState() {
    const AdServiceManager* ads = AdServiceManager::Instance();
    ordered_json state;
    // The && turns a missing manager into false, so this key holds a boolean and not null.
    state["rewardedReady"] = ads && ads->isRewardedAvailable();
    state["interstitialReady"] = ads && ads->isInterstitialAvailable();
    const LocalAdNetwork* network = LocalAds();
    const AdOnScreen* ad = network ? network->OnScreen() : nullptr;
    // A non-null ad implies a non-null network, which is why network is used below without another
    // test.
    if (ad) {
        state["showing"] = ad->format == AdFormat::Rewarded ? "rewarded" : "interstitial";
        // Hundredths, so the printed state stays short and the same on every machine.
        state["secondsLeft"] = std::round(network->SecondsLeft() * 100.0) / 100.0;
    } else {
        // Both keys stay in the object as null when no ad runs, so the shape of the state does not
        // change with the ad.
        state["showing"] = nullptr;
        state["secondsLeft"] = nullptr;
    }
    return state;
}

// Three separate boosts: the two timers of ProcessManager and the running offer of the store
// script. The first timer is passed on as stored, the second is rounded to hundredths.
ordered_json SpeedBoosterState() {
    const ProcessManager* process = ProcessManager::Instance;
    ordered_json speed;
    speed["superSeconds"] = process ? process->tempSpeedTimerValue : 0.0f;
    speed["singleSeconds"] = process ? std::round(process->SingleBeeBoostSecondsLeft() * 100.0) / 100.0 : 0.0;
    const SpeedIncreaseTimerScript* store = SpeedIncreaseTimerScript::Instance;
    // A missing store script is folded into -1, the same path as a store with no running offer.
    const int offer = store ? store->RunningOffer() : -1;
    // Offer 0 is a valid index, so the test is >= 0. A negative minute count is reported as 0,
    // while the seconds go out as they are.
    if (offer >= 0)
        speed["store"] = {{"offer", offer}, {"minutes", std::max(store->mint, 0)}, {"seconds", store->sec}};
    else
        speed["store"] = {{"offer", nullptr}, {"minutes", 0}, {"seconds", 0}};
    return speed;
}

ordered_json HoneyBoosterState() {
    const HoneyColorScript* honey = HoneyColorScript::Instance;
    // A brace list of pairs that start with strings becomes a JSON object, not an array. The other
    // helpers that return such lists rely on this too.
    return {{"seconds", honey ? honey->tempHoneyTimerValue : 0.0f},
            {"bonus", honey ? honey->CalculateValue : 0.0f}};
}

// The earnings for the time away: an offer waiting for its collect, its amount and the
// seconds away the start measured (null before any was measured).
// What the last export and import did, and whether an imported code waits for a yes.
ordered_json BackupState() {
    Application* app = Application::Current();
    // Without an application the whole entry is null, not an object of nulls.
    if (!app) return nullptr;
    const BackupStatus& status = app->Backups().status;
    // Maps an empty status text to null, so a reader can test for null instead of comparing with
    // an empty string.
    const auto orNull = [](const std::string& text) {
        return text.empty() ? ordered_json() : ordered_json(text);
    };
    return {{"lastExport", orNull(status.lastExport)},
            {"lastImport", orNull(status.lastImport)},
            {"message", orNull(status.message)},
            {"asking", BackupManager::Instance && BackupManager::Instance->Asking()},
            {"keptEarlier", orNull(status.keptEarlier)}};
}

// The three values are independent of one another: an amount or a measured absence can be reported
// while no offer waits.
ordered_json OfflineState() {
    const OfflineTimerCounter* offline = OfflineTimerCounter::Instance;
    ordered_json state;
    state["offered"] = offline && offline->Offered();
    state["amount"] = offline && !offline->AmountCalculate.empty() ? ordered_json(offline->AmountCalculate)
                                                                   : ordered_json();
    // This tests whether a value is present, not whether it is non-zero, so a measured absence of
    // 0 seconds gives 0 and not null. lround goes to the nearest whole second: 90.6 becomes 91.
    state["secondsAway"] = offline && offline->SecondsAway()
                               ? ordered_json(std::lround(*offline->SecondsAway()))
                               : ordered_json();
    return state;
}

// The factor falls back to 1, which leaves earnings unchanged when multiplied; the timers and the
// selection fall back to 0. The menu countdown comes from another script than the x2 and x3
// timers.
ordered_json CoinBoosterState() {
    const ProcessManager* manager = ProcessManager::Instance;
    const CoinMultiplyTimerScript* menu = CoinMultiplyTimerScript::Instance;
    ordered_json coin;
    coin["factor"] = manager ? manager->PerHeadEarnMultiply : 1;
    // The booster the panel's choice made: 2 or 3, 0 before any.
    coin["selected"] = manager ? manager->boosterSelect : 0;
    coin["x2Seconds"] = manager ? manager->tempMultiplyTimerValue : 0.0f;
    coin["x3Seconds"] = manager ? manager->tempMultiply3xTimerValue : 0.0f;
    // Hundredths, as the ads' countdown, so the printed state is the same on every machine.
    coin["menuSeconds"] = menu ? std::round(menu->SecondsLeft() * 100.0) / 100.0 : 0.0;
    return coin;
}

// The wheel panel, a spin under way, the last landing and the prize waiting for its claim.
ordered_json WheelState(const World& world) {
    // The first wheel and the first payer found stand for the whole world; further ones are
    // ignored.
    const std::vector<PrizeWheel*> wheels = world.FindComponents<PrizeWheel>();
    const std::vector<Example_3Rewards*> payers = world.FindComponents<Example_3Rewards>();
    const PrizeWheel* wheel = wheels.empty() ? nullptr : wheels.front();
    const Example_3Rewards* payer = payers.empty() ? nullptr : payers.front();
    const SceneObject* panel = ObjectPath::Resolve(world, "UI/WheelPanel");
    const SpinWheelScript* script = SpinWheelScript::Instance;
    ordered_json state;
    // ActiveInHierarchy also takes the parents into account, so a panel under a hidden parent
    // counts as not shown.
    state["shown"] = panel && panel->ActiveInHierarchy();
    state["spinning"] = wheel && wheel->Spinning();
    // Slot 0 is reported as 0. Null means that no landing has been recorded.
    state["slot"] = wheel && wheel->LastSlot() ? ordered_json(*wheel->LastSlot()) : ordered_json();
    // The prize is read from the reward label, and PrizeOwed gates it, so text left in the label
    // is not reported once no prize is owed.
    state["prize"] = payer && payer->PrizeOwed() && script && script->RewardText
                         ? ordered_json(script->RewardText->text)
                         : ordered_json();
    return state;
}

// The switches of the settings panel, each true while on: the sound switches as stored,
// reduced motion as in force (stored, or what the system asks for), larger text as stored.
ordered_json SettingsState() {
    const Application* app = Application::Current();
    if (!app) return nullptr;
    // The cast is there to call Preferences() through a const pointer. The store is then held as
    // const and just read here.
    const PreferenceStore& store = const_cast<Application*>(app)->Preferences();
    // The stored flag is inverted: 0 means on, and another value, such as 1, means off.
    const auto on = [&store](std::string_view key) { return store.GetInt(key) == 0; };
    return {{"sound", on(SoundScript::SoundKey)},
            {"music", on(SoundScript::MusicKey)},
            {"vibration", on(SoundScript::VibrationKey)},
            {"reducedMotion", ReducedMotion::IsOn()},
            {"largeText", LargeTextScript::IsOn(store)}};
}

// The pointer form of dynamic_cast gives null for another kind of audio device instead of
// throwing. Callers therefore treat a device that does not record like a missing application.
// HeadlessFrontEnd supplies the recording kind.
RecordingAudioDevice* SoundRecorder() {
    Application* app = Application::Current();
    return app ? dynamic_cast<RecordingAudioDevice*>(&app->Audio()) : nullptr;
}

// Where the game camera stands (world x and y) and how far the hand zoomed it from home (1).
ordered_json CameraState(World& world) {
    const Camera* camera = Camera::Main(world);
    if (!camera) return nullptr;
    const glm::vec3 at = camera->GetTransform().Position();
    // Widening to double before rounding matters for the printed text: the float 1.23 stored
    // directly would print as roughly 1.230000019, while rounding in double gives 1.23.
    const auto hundredths = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    // Without a camera handler the zoom is 1.0, the home value. With one it keeps three decimals,
    // one more than the position.
    const CameraHandler* hand = CameraHandler::Instance;
    return {{"x", hundredths(at.x)},
            {"y", hundredths(at.y)},
            {"zoom", hand ? std::round(static_cast<double>(hand->Zoom()) * 1000.0) / 1000.0 : 1.0}};
}

// Whether the first-time tutorial shows, and the step it is at.
ordered_json TutorialState(const World& world) {
    const std::vector<TutorialScript*> scripts = world.FindComponents<TutorialScript>();
    // The step is reported even while the tutorial is hidden, so 0 can mean either no tutorial
    // script or a step counter that stands at 0.
    const TutorialScript* tutorial = scripts.empty() ? nullptr : scripts.front();
    return {{"shown", tutorial && tutorial->Showing()}, {"step", tutorial ? tutorial->j : 0}};
}

// The player's statistics over every apiary; the money ones as money strings.
ordered_json StatisticsState() {
    const Statistics* statistics = Statistics::Current();
    if (!statistics) return nullptr;
    using Tally = Statistics::Tally;
    // The best income is turned into text to keep the rule that money amounts are strings; the
    // plain tallies stay as they are given.
    return {{"timePlayed", statistics->SecondsPlayed()},
            {"dropsDelivered", statistics->Of(Tally::DropsDelivered)},
            {"moneyEarned", statistics->MoneyEarned()},
            {"beesHired", statistics->Of(Tally::BeesHired)},
            {"upgradesBought", statistics->Of(Tally::UpgradesBought)},
            {"levelsReached", statistics->Of(Tally::LevelsReached)},
            {"apiariesCompleted", statistics->Of(Tally::ApiariesCompleted)},
            {"adsWatched", statistics->Of(Tally::AdsWatched)},
            {"bestPerMinute", std::to_string(statistics->BestPerMinute())}};
}

} // namespace

// Call this after the Collect whose sounds were reported. Called before it, the clips started so
// far would be missing from that report. Without a recorder it does nothing.
void GameState::MarkSoundsReported() {
    if (RecordingAudioDevice* recorder = SoundRecorder()) recorder->MarkReported();
}

// Looks at the direct children of each canvas. A panel nested deeper is listed just when its own
// parent carries a Canvas.
std::vector<std::string> GameState::OpenPanels(World& world) {
    std::vector<std::string> panels;
    for (Canvas* canvas : world.FindComponents<Canvas>())
        for (Transform* child : canvas->GetTransform().Children()) {
            const SceneObject& object = child->Object();
            // A child must be visible through its whole parent chain and have a matching name. An
            // active panel under a hidden canvas is left out.
            if (object.ActiveInHierarchy() && IsPanelName(object.name))
                panels.push_back(ObjectPath::Of(object));
        }
    return panels;
}

// The order of the assignments is the order of the printed keys, so moving a line changes the
// output that is compared. The keys "feedback" and "saveNotice" exist just while there is
// something to show; test for them before reading.
ordered_json GameState::Collect(World& world, double time) {
    ordered_json state;
    state["scene"] = world.ActiveSceneName();
    state["time"] = time;
    // The mode is a static of ProcessManager, so it can be read even when no instance exists.
    const int mode = ProcessManager::CurrentMode;
    state["mode"] = mode;
    // Without a currency record, money, cash and prices are null and "levelUpReward" is left out.
    if (const auto& record = CurrencyData::Instance) {
        state["money"] = record->currencyValue;
        state["cash"] = record->Cash;
        // The five prices are looked up with the same mode, so they belong to the apiary reported
        // under "mode".
        state["prices"] = {{"speed", CurrencyData::GetPrice(record->SpeedUpgrade, mode)},
                           {"earning", CurrencyData::GetPrice(record->EarningUpgrade, mode)},
                           {"hiring", CurrencyData::GetPrice(record->HiringUpgrade, mode)},
                           {"plant", CurrencyData::GetPrice(record->PlantPrice, mode)},
                           {"flower", CurrencyData::GetPrice(record->FlowerPrice, mode)}};
        state["levelUpReward"] = record->LevelUpPrice;
    } else {
        state["money"] = nullptr;
        state["cash"] = nullptr;
        state["prices"] = nullptr;
    }
    const Preferences prefs = Preferences::Instance();
    state["levels"] = {{"speed", prefs.SpeedLevel()},       {"earning", prefs.EarningLevel()},
                       {"bees", prefs.BeeCount()},          {"plants", prefs.PlantLevel()},
                       {"flowers", prefs.FlowerLevel()},    {"perHeadEarn", prefs.PerHeadEarn()},
                       {"totalBees", prefs.TotalBeeCount()}};
    state["exp"] = {{"level", prefs.ExpLevel()}, {"points", prefs.ExpPoint()}};
    state["owed"] = OwedPayouts::Instance().Describe();
    const std::vector<IncomeRate*> income = world.FindComponents<IncomeRate>();
    // Null when no IncomeRate exists, which differs from a rate of zero. With several, the first
    // one counts.
    state["incomePerMinute"] = income.empty() ? ordered_json() : ordered_json(income.front()->PerMinute());
    // This is the value that also appears as the coin booster's factor, with the same fallback of
    // 1.
    state["multiplier"] = ProcessManager::Instance ? ProcessManager::Instance->PerHeadEarnMultiply : 1;
    state["beesInScene"] = world.FindAllWithTag("Bee").size();
    // Starting from an empty object makes a scene without buttons print {} and not null.
    ordered_json buttons = ordered_json::object();
    // Of adds an index where siblings share a name, so two such buttons get separate keys instead
    // of overwriting each other. The value is the interactable flag alone; it does not say whether
    // the button is visible.
    for (Button* button : world.FindComponents<Button>())
        buttons[ObjectPath::Of(button->Object())] = button->interactable;
    state["buttons"] = std::move(buttons);
    state["panels"] = OpenPanels(world);
    // The trailing slash is part of the prefix, since the row names are appended directly.
    const std::string row = "UI/MainUI/UpgradePanel/";
    state["labels"] = {{"money", LabelText(world, "UI/MainUI/TopBar/Money")},
                       {"cash", LabelText(world, "UI/MainUI/TopBar/Cash")},
                       {"level", LabelText(world, "UI/MainUI/TopBar/Level")},
                       {"speedPrice", LabelText(world, row + "Speed/Price")},
                       {"earningPrice", LabelText(world, row + "Earning/Price")},
                       {"hiringPrice", LabelText(world, row + "Hiring/Price")},
                       {"plantPrice", LabelText(world, row + "Plant/Price")},
                       {"flowerPrice", LabelText(world, row + "Flower/Price")}};
    state["ads"] = AdsState();
    state["boosters"] = {
        {"coin", CoinBoosterState()}, {"speed", SpeedBoosterState()}, {"honey", HoneyBoosterState()}};
    // Stays null until the first active button is found. The is_null test then keeps later active
    // buttons from replacing it.
    ordered_json powerUp;
    for (PowerUpButtonFillBarScript* button : world.FindComponents<PowerUpButtonFillBarScript>())
        if (powerUp.is_null() && button->Object().ActiveInHierarchy())
            powerUp = ObjectPath::Of(button->Object());
    state["powerUp"] = powerUp;
    state["wheel"] = WheelState(world);
    const CoinPopUps* coins = CoinPopUps::Instance;
    const ExtraQueenBee* extraBee = world.FindComponent<ExtraQueenBee>();
    state["extraBee"] = {{"flying", extraBee && extraBee->Flying()}};
    state["coinPopUps"] = {{"out", coins ? coins->CoinsOut() : 0},
                           {"flying", coins ? coins->CoinsFlying() : 0}};
    state["settings"] = SettingsState();
    const RecordingAudioDevice* recorder = SoundRecorder();
    // An empty array stands in for a missing recorder, so readers can loop over the value without
    // a null test.
    state["sounds"] = recorder ? ordered_json(recorder->StartedSinceReport()) : ordered_json::array();
    state["offline"] = OfflineState();
    state["camera"] = CameraState(world);
    // Quick taps make the bees hurry while this holds.
    state["tapTap"] = MultiTouchCountScript::Instance && MultiTouchCountScript::Instance->TapTapSpeedCheck;
    // Flicks towards a locked apiary, each answered by a shake of the goal panel.
    const std::vector<SwipeInput*> swipes = world.FindComponents<SwipeInput>();
    state["lockedSwipes"] = swipes.empty() ? 0 : swipes.front()->lockedSwipes;
    state["tutorial"] = TutorialState(world);
    state["stats"] = StatisticsState();
    // Only while one shows: the answers to taps that could not do what they asked.
    ordered_json feedback = ordered_json::object();
    // The text is read after Showing() holds, so an answer that has gone away leaves no entry. The
    // path as key tells apart several labels that show at once.
    for (FeedbackLabel* answer : world.FindComponents<FeedbackLabel>())
        if (answer->Showing()) feedback[ObjectPath::Of(answer->Object())] = answer->label->text;
    if (!feedback.empty()) state["feedback"] = std::move(feedback);
    state["backup"] = BackupState();
    // Only while it shows: progress can't be saved.
    if (SceneObject* notice = ObjectPath::Resolve(world, "SaveNotice/Panel");
        notice && notice->ActiveInHierarchy())
        state["saveNotice"] = LabelText(world, "SaveNotice/Panel/Text");
    return state;
}

} // namespace buzz
