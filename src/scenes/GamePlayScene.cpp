/*
 * Assembles the game scene in one pass: managers first, then the values and links they need from
 * the content and from each other, then the interface, the apiary and finally the sound wiring.
 * The record `m` carries the managers through these steps, so a manager has to be stored there
 * before the builder that uses it runs. The interface precedes the apiary because the swipe input
 * needs the goal's animator and the apiary is given the paths of interface panels.
 */
#include "scenes/GamePlayScene.h"

#include "apiary/EnvBGChangeScript.h"
#include "apiary/EnvColorChangeScript.h"
#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "boosters/Counnter.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/MultiplierTimerScript.h"
#include "boosters/OfflineCounnter.h"
#include "boosters/OfflineTimerCounter.h"
#include "boosters/PowerUpButtonsScript.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "camera/MultiTouchCountScript.h"
#include "camera/SwipeInput.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/IncomeRate.h"
#include "platform/Animator.h"
#include "platform/Assert.h"
#include "platform/World.h"
#include "presentation/GamePlayLoadingPanelScript.h"
#include "presentation/LargeTextScript.h"
#include "presentation/PanelCrossButtonScript.h"
#include "presentation/TutorialScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "progression/ModeSelectDetail.h"
#include "progression/StatisticsKeeper.h"
#include "scenes/ApiaryBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/SoundBuilder.h"
#include "services/IAPStoreEaringScript.h"
#include "services/JustInterstitialAd.h"
#include "services/RewardedAdScript.h"

namespace buzz {

namespace {

// Makes a child of `root` with the given name, puts one T on it and returns that component. The
// world's object holds the component, so the caller may keep its address but must not delete it.
template <class T> T& Manager(World& world, SceneObject& root, std::string name) {
    return world.Create(std::move(name), &root).Add<T>();
}

} // namespace

void GamePlayScene::Build(World& world, const GameContent& content) {
    // Managers first: the apiary manager settles the mode when it is created, and every
    // other manager reads that mode.
    SceneObject& root = world.Create("Managers");
    // Starts with every pointer null and is filled line by line below; nothing reads it before the
    // interface is built.
    GamePlayManagers m;
    m.process = &Manager<ProcessManager>(world, root, "ProcessManager");
    // The helper sets only the object's name, so the tag is given separately.
    m.process->Object().tag = "ProcessManager";
    m.priceSheet = &Manager<CurrencyGetExcelDataScript>(world, root, "PriceSheet");
    m.money = &Manager<CurrencyManagerScript>(world, root, "MoneyManager");
    m.currency = &Manager<CurrencyManager>(world, root, "CurrencyManager");
    m.exp = &Manager<EXPLevelScript>(world, root, "EXPLevel");
    m.particles = &Manager<ParticleClassScript>(world, root, "Particles");
    m.envColor = &Manager<EnvColorChangeScript>(world, root, "EnvColor");
    m.envBackground = &Manager<EnvBGChangeScript>(world, root, "EnvBackground");
    m.modeSelect = &Manager<ModeSelectDetail>(world, root, "ModeSelect");
    m.loadingPanel = &Manager<GamePlayLoadingPanelScript>(world, root, "GameLoading");
    m.crossButton = &Manager<PanelCrossButtonScript>(world, root, "PanelCross");
    m.store = &Manager<IAPStoreEaringScript>(world, root, "StoreManager");
    m.income = &Manager<IncomeRate>(world, root, "IncomeRate");
    m.rewarded = &Manager<RewardedAdScript>(world, root, "RewardedAds");
    m.interstitial = &Manager<JustInterstitialAd>(world, root, "InterstitialAds");
    // Both limits are in seconds and come from the offers content, replacing whatever the
    // component starts with.
    m.interstitial->notBeforeSeconds = content.offers.interstitial.notBeforeSeconds;
    m.interstitial->everySeconds = content.offers.interstitial.everySeconds;
    m.coinMultiply = &Manager<CoinMultiplyTimerScript>(world, root, "CoinMultiplyTimer");
    // Offered by no control of the interface; here for a scene that wants one.
    m.multiplierTimer = &Manager<MultiplierTimerScript>(world, root, "MultiplierTimer");
    // The two coin booster values differ in unit: the process manager takes seconds, the timer
    // below takes the menu's minutes.
    m.process->CoinMultiplierTimeDelayValue = static_cast<float>(content.offers.coinBooster.seconds);
    m.coinMultiply->value = content.offers.coinBooster.menuMinutes;
    m.powerUps = &Manager<PowerUpButtonsScript>(world, root, "PowerUps");
    m.clock = &Manager<Counnter>(world, root, "BoosterClock");
    m.speedStore = &Manager<SpeedIncreaseTimerScript>(world, root, "SpeedBooster");
    m.honey = &Manager<HoneyColorScript>(world, root, "HoneyBooster");
    // Made by its own builder because it also needs the sound content; the scene's sounds are
    // wired to it at the very end.
    m.sound = &SoundBuilder::BuildManager(world, root, content.sounds);
    m.offlineClock = &Manager<OfflineCounnter>(world, root, "OfflineClock");
    m.offline = &Manager<OfflineTimerCounter>(world, root, "OfflineReward");
    // The reward reads its clock through this link, so the clock has to be created first.
    m.offline->clock = m.offlineClock;
    m.largeText = &Manager<LargeTextScript>(world, root, "LargeText");
    m.tutorial = &Manager<TutorialScript>(world, root, "Tutorial");
    // Not stored in `m`, so no builder can reach it through the record.
    Manager<StatisticsKeeper>(world, root, "Statistics");

    CurrencyManager& currency = *m.currency;
    currency.processmanager = m.process;
    // Takes both managers by reference, so it can only run once they exist.
    currency.ListenTo(*m.money, *m.process);
    // Appends one requirement per mode in content order, so entry i belongs to content.modes[i]:
    // the third mode, for example, lands at index 2 of a list that starts empty. Reordering or
    // skipping modes here would give a mode another one's goal and caps.
    for (const GameContent::Mode& mode : content.modes)
        currency.ModeRequirement.push_back(
            EachModeDetailClass{mode.levelGoal, mode.earningMaxLevel, mode.speedMaxLevel});

    // The hand's gestures beside the camera's: quick taps make the bees hurry, a flick
    // in the band steps between the unlocked apiaries.
    Manager<MultiTouchCountScript>(world, root, "TapTap").MaxDubbleTapTime = content.maxDoubleTapSeconds;
    // Kept in a reference because its goal animator does not exist until the interface has been
    // built.
    SwipeInput& swipe = Manager<SwipeInput>(world, root, "Swipe");

    // Reads the managers from `m` and creates the "UI" tree that the path lookups below depend on.
    InterfaceBuilder::Build(world, content, m);
    // The path follows the object names given by the interface builders; renaming the canvas, the
    // main group or the goal panel there means changing it here and in the list below.
    SceneObject* goal = world.Find("UI/MainUI/Goal");
    BUZZ_ASSERT(goal && goal->Get<Animator>(), "the goal panel is built with its animator");
    // A missing goal gives the swipe a null animator instead of a dereferenced null object.
    swipe.goalShake = goal ? goal->Get<Animator>() : nullptr;
    // The buttons beside the goal reach lower than it: the apiary starts under them.
    ApiaryBuilder::Build(
        world, content, m,
        {{"UI/MainUI/TopBar", "UI/MainUI/Goal", "UI/MainUI/ModesButton", "UI/MainUI/BoostButton",
          "UI/MainUI/SettingsButton", "UI/MainUI/SpinWheelWatchAdButton"},
         {"UI/MainUI/UpgradePanel"}});
    // Comes last, when the interface and the apiary have both been built.
    SoundBuilder::WireSceneSounds(world, *m.sound);
}

} // namespace buzz
