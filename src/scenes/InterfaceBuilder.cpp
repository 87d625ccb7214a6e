#include "scenes/InterfaceBuilder.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/World.h"
#include "presentation/LargeTextScript.h"
#include "presentation/TutorialScript.h"
#include "progression/CurrencyManager.h"
#include "scenes/BackupBuilder.h"
#include "scenes/CoinBoosterBuilder.h"
#include "scenes/CoinPopUpBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/GoalBuilder.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LevelUpBuilder.h"
#include "scenes/LoadingPanelBuilder.h"
#include "scenes/ModeSelectionBuilder.h"
#include "scenes/NextModeBuilder.h"
#include "scenes/OfflineBuilder.h"
#include "scenes/PowerUpBuilder.h"
#include "scenes/SettingsBuilder.h"
#include "scenes/SideButtonsBuilder.h"
#include "scenes/SpeedBoosterBuilder.h"
#include "scenes/StatisticsBuilder.h"
#include "scenes/StoreBuilder.h"
#include "scenes/TimedRewardsBuilder.h"
#include "scenes/TopBarBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UpgradePanelBuilder.h"
#include "scenes/WatchAdBuilder.h"
#include "scenes/WheelBuilder.h"

namespace buzz {

// The panels are made in drawing order: what comes later lies over what came before and
// takes the taps first.
void InterfaceBuilder::Build(World& world, const GameContent& content, const GamePlayManagers& m) {
    SceneObject& canvas = world.Create("UI");
    // The whole design fits the screen: on a taller phone it is scaled by the width and
    // only adds height between the top bar and the upgrade panel, where the apiary is; in
    // a wide desktop window it is scaled by the height.
    canvas.Add<Canvas>().SetFitInside(true);

    // Main interface: hidden when the mode's goal is celebrated. A phone-wide column,
    // centred, so a wide window shows the world on both sides instead of stretched rows.
    constexpr float halfColumn = InterfaceStyle::ColumnWidth * 0.5f;
    SceneObject& main = UiKit::Group(canvas, "MainUI",
                                     Stretch{.min = {0.5f, 0.0f},
                                             .max = {0.5f, 1.0f},
                                             .insetMin = {-halfColumn, 0.0f},
                                             .insetMax = {-halfColumn, 0.0f}});
    m.currency->MainUICanvas = &main;
    const TopBar topBar = BuildTopBar(main, m);
    BuildGoal(main, *m.currency);
    // The windows the side buttons open are made now and filled further down.
    SceneObject& modeScreen = Modal(canvas, "ModeSelectScreen", "Apiaries");
    SceneObject& settings = Modal(canvas, "SettingsPanel", "Settings");
    BuildSideButtons(main, modeScreen, settings, m);
    BuildUpgradePanel(main, *m.currency);

    BuildLevelUp(canvas, topBar, content.offers.levelUp, m);
    BuildNextMode(canvas, m);
    BuildModeSelection(modeScreen, content, *m.modeSelect);
    BuildStore(canvas, content.offers.store, m);
    const SpeedBoosterStore speedBoosters =
        BuildSpeedBoosterStore(canvas, main, content.offers.speedBooster, m);
    BuildExtraBeeOffer(canvas, topBar.offerBlocker, content.offers.extraBee, m);
    SceneObject& statistics = BuildStatistics(canvas);
    const Settings settingsPages = BuildSettings(
        settings,
        {.currency = *m.currency, .largeText = m.largeText, .sound = *m.sound, .statistics = statistics});
    std::vector<std::string> modeNames;
    for (const auto& mode : content.modes)
        modeNames.push_back(mode.name);
    BuildBackup(world, canvas, settingsPages.backupRow, std::move(modeNames));
    const CoinBooster coinBooster =
        BuildCoinBooster(canvas, main, topBar.offerBlocker, content.offers.coinBooster, m);
    const std::vector<SceneObject*> powerUps = BuildPowerUps(main, content.offers.powerUps, m);
    BuildWheel(canvas, content.offers.wheel, m);
    BuildTimedRewards(world, content.offers.timedRewards);
    BuildOfflineReward(canvas, topBar.offerBlocker, content.offers.offline, m);
    // Over every panel of the game, under the loading panels.
    BuildTutorial(canvas, content.tutorial, *m.tutorial);
    const LoadingPanels loading = BuildLoadingPanels(canvas, m);
    m.tutorial->LoadingPanel = &loading.game.panel;
    WireWatchAdButtons(m);
    WireSpeedBoosterAds(speedBoosters, m);
    WireBoosterWatchAds(m, coinBooster, powerUps);
    BuildCoinPopUps(canvas, content.coinPopUps, m);
    WireOfflineWatchAd(m);
}

} // namespace buzz
