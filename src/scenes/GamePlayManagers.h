// The managers of the game scene as the builder made them, so the apiary and the
// interface builders can wire their fields to each other.
#pragma once

namespace buzz {

// Gathers plain pointers to the managers of one game scene in a single record, so that builders
// can reach them without searching the world. GamePlayScene::Build fills the record and then hands
// it on by const reference; that fixes the pointers but not the objects behind them, so the
// builders still write into the managers' fields. Forward declarations are enough here, and a
// source file that uses a manager includes that manager's own header.
class CoinMultiplyTimerScript;
class Counnter;
class CurrencyGetExcelDataScript;
class CurrencyManager;
class CurrencyManagerScript;
class EXPLevelScript;
class EnvBGChangeScript;
class EnvColorChangeScript;
class GamePlayLoadingPanelScript;
class HoneyColorScript;
class IAPStoreEaringScript;
class IncomeRate;
class JustInterstitialAd;
class LargeTextScript;
class MultiplierTimerScript;
class OfflineCounnter;
class OfflineTimerCounter;
class ModeSelectDetail;
class PanelCrossButtonScript;
class ParticleClassScript;
class PowerUpButtonsScript;
class ProcessManager;
class RewardedAdScript;
class SceneObject;
class SoundScript;
class SpeedIncreaseTimerScript;
class TutorialScript;

// Owns nothing: the managers are components of world objects, while the record itself is a local
// of GamePlayScene::Build. Code that outlives the build has to keep the pointer it needs, not a
// reference to this record.
struct GamePlayManagers {
    ProcessManager* process = nullptr;
    CurrencyManagerScript* money = nullptr;
    CurrencyGetExcelDataScript* priceSheet = nullptr;
    // Not the same as `money`: this one holds the list of mode requirements and listens to `money`
    // and `process`.
    CurrencyManager* currency = nullptr;
    EXPLevelScript* exp = nullptr;
    ParticleClassScript* particles = nullptr;
    EnvColorChangeScript* envColor = nullptr;
    EnvBGChangeScript* envBackground = nullptr;
    ModeSelectDetail* modeSelect = nullptr;
    GamePlayLoadingPanelScript* loadingPanel = nullptr;
    PanelCrossButtonScript* crossButton = nullptr;
    IAPStoreEaringScript* store = nullptr;
    IncomeRate* income = nullptr;
    RewardedAdScript* rewarded = nullptr;
    JustInterstitialAd* interstitial = nullptr;
    CoinMultiplyTimerScript* coinMultiply = nullptr;
    MultiplierTimerScript* multiplierTimer = nullptr;
    PowerUpButtonsScript* powerUps = nullptr;
    // Separate from `offlineClock`, which is the one handed to `offline`.
    Counnter* clock = nullptr;
    SpeedIncreaseTimerScript* speedStore = nullptr;
    HoneyColorScript* honey = nullptr;
    SoundScript* sound = nullptr;
    OfflineCounnter* offlineClock = nullptr;
    OfflineTimerCounter* offline = nullptr;
    LargeTextScript* largeText = nullptr;
    TutorialScript* tutorial = nullptr;
};

} // namespace buzz
