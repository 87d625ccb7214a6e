// The upgrade panel's manager: the five purchases and their prices, the panel's labels
// and buttons, the game scene's start sequence and reset, the mode goal with its
// celebration and next-mode panel, and the extra bee's offer, whose coins are owed from
// the payment on (OwedPayouts) and paid at the next start when the game ended first.
#pragma once
#include "money/OwedPayouts.h"
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"
#include "progression/EachModeDetailClass.h"
#include "progression/UpgradeEntry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class Animator;
class Button;
class CurrencyManagerScript;
class Image;
class ProcessManager;
class SceneObject;
class TextLabel;

class CurrencyManager : public Behaviour {
  public:
    /// Plants a mode holds.
    static constexpr int MaxPlants = 18;
    /// Flowers and plants a mode holds together.
    static constexpr int MaxFlowerSum = 54;
    /// The five upgrade rows in the panel's order.
    static const std::array<UpgradeEntry, 5> UpgradeRows;
    static const UpgradeEntry& RowOf(Upgrade upgrade);

    /// Goal display of the current mode.
    Ref<SceneObject> ModeRequirementObj;
    /// Added to the per-head earning by each earning upgrade. Default 50.
    int PerheadEarningAdd = 50;
    /// Progress toward the mode goal.
    Ref<Image> ModelRequiredFillBar;
    Ref<SceneObject> BeeTickImage;
    Ref<SceneObject> HivesTickImage;
    Ref<SceneObject> LevelTickImage;
    Ref<TextLabel> MainBeeCountText;
    Ref<TextLabel> MainLevelShowText;
    /// Plant hint; its flag "Animate" says more plants are needed.
    Ref<Animator> PlantPanelButton;
    /// Flower hint; its flag "Animate" says more flowers or plants are needed.
    Ref<Animator> PlantButtonAnim;
    /// The main interface, hidden when the goal celebration starts.
    Ref<SceneObject> MainUICanvas;
    Ref<SceneObject> ExtraBeeCoinPanel;
    /// Blocks the top bar while the extra-bee offer is open.
    Ref<SceneObject> TopBarBlocker;
    /// Level goal and caps, one per mode.
    std::vector<EachModeDetailClass> ModeRequirement;
    Ref<SceneObject> NextModePanel;
    Ref<TextLabel> NextModeBeeRequirementText;
    Ref<TextLabel> NextModeLevelRequirementText;
    Ref<TextLabel> NextModeAmountRequirementText;
    Ref<ProcessManager> processmanager;
    /// Copy of the money, taken at the start of every refresh.
    std::string Money;
    /// Set by the scene; nothing writes it.
    Ref<TextLabel> ConvertedCurrText;
    /// The cash, unshortened.
    Ref<TextLabel> ConverteCashText;
    // Price labels, or "MAX".
    Ref<TextLabel> Speedtxt;
    Ref<TextLabel> Earningtxt;
    Ref<TextLabel> Hiringtxt;
    Ref<TextLabel> Planttxt;
    Ref<TextLabel> Flowertxt;
    // Level labels.
    Ref<TextLabel> SpeedTextShow;
    Ref<TextLabel> HiringTextShow;
    Ref<TextLabel> EarnTextShow;
    Ref<TextLabel> PlantTextShow;
    Ref<TextLabel> FlowerTextShow;
    Ref<Button> speedBtn;
    Ref<Button> earnBtn;
    Ref<Button> hireBtn;
    Ref<Button> plantMainBtn;
    Ref<Button> plantBuyBtn;
    Ref<Button> plantAdButton;
    Ref<Button> flowerMainBtn;
    Ref<Button> flowerBuyAdBtn;
    Ref<Button> flowerBuyBtn;
    /// The scene's manager; null while none is created.
    static CurrencyManager* Instance;
    // "Done" ticks of the five upgrades.
    Ref<SceneObject> SpeedBtnTickImage;
    Ref<SceneObject> EarBtnTickImage;
    Ref<SceneObject> HireBtnTickImage;
    Ref<SceneObject> plantTickImage;
    Ref<SceneObject> flowerTickImage;
    /// Shown while a plant or a flower can be bought.
    Ref<SceneObject> PlantShakeImage;
    /// Flowers and plants out of 54.
    Ref<Image> FlowerFillBar;
    /// Plants out of 18.
    Ref<Image> PlantFillBr;
    /// Money line of the goal.
    Ref<SceneObject> CashRequiredObj;
    Ref<TextLabel> CashRequiredText;
    /// Hives in use against the mode's hive count.
    Ref<TextLabel> HivesCountText;
    /// The cash store.
    Ref<SceneObject> GameMoneyStorePanel;
    /// The extra-bee offer's watch-ad button (an object with a Button).
    Ref<SceneObject> ExtraBeePanelWatchAdsButton;
    Ref<TextLabel> ExtraBeeAmountText;
    /// Nothing reads it. Default 5.
    int ExtraBeeAmount = 5;
    Ref<SceneObject> ExtraBeeSpeedBoosterIcon;
    Ref<SceneObject> ExtraBeePanelCoinIcon;
    /// Told when the extra bee's coins are won, as their payment is set going.
    Listeners extraBeeCoinsWon;
    Ref<SceneObject> SpinWheelWatchAdButton;
    Ref<SceneObject> SpinWheelButton;

    /// Whether a speed level may still be raised: below the cap by more than float drift.
    static bool SpeedBelowCap(float level, float cap);

    /// Sets the handles of one upgrade row. The scene's builder wires every row through
    /// here; a handle the row has but `handles` lacks is a builder's mistake.
    void WireUpgradeRow(const UpgradeEntry& row, const UpgradeRowHandles& handles);

    /// Refreshes the panel whenever `money` changes and the speed display whenever
    /// `apiary` raises the speed. The scene calls it once when it wires its managers.
    void ListenTo(CurrencyManagerScript& money, ProcessManager& apiary);

    // Money in and out; both refresh the panel. A spend the money does not cover is
    // refused and gives false.
    void AddMoney(std::string_view val);
    bool SpendMoney(std::string_view subVal);

    // The five purchases (buy buttons).
    void AddSpeed();
    void AddEarning();
    void AddHiring();
    void AddPlant();
    void AddFlower();
    /// The watch-ad buttons of plant and flower: ask for the ad that pays one.
    void AddPlantWatchAdsFunction();
    void AddFlowerWatchAdsFunction();
    /// The rewards of those ads: a plant or a flower as the buy buttons give it, but free,
    /// since the ad paid for it.
    void AddPlantReward();
    void AddFlowerReward();
    /// Whether the row's buy buttons may be used now: the money covers the price and the
    /// row is not at its cap. The row's watch-ad button needs this and a ready ad.
    bool RowOpen(Upgrade upgrade) const;

    // Extra bee offer.
    void ExtraBeeFunction();
    /// The offer's watch-ad button: asks for the ad that pays the offer.
    void ExtraBeeWatchAdFunction();
    void ExtraBeeWatchAdFun();
    void ExtraBeeBuyThroughCash(std::string_view Amount);
    void ExtraBeeValueChange();
    /// The wheel's watch-ad button: asks for the ad that unlocks it.
    void SpinWheelFunction();
    /// Payment of the spin wheel's unlock.
    void SpinWheelWatchAdFunction();

    // Panel display.
    void ShowPriceText();
    void ShowCurrency();
    void ShowSpeed();
    void ShowHiringCount();
    void ShowEarnCount();
    void ShowPlant();
    void ShowFlower();
    /// The refresh after every change of money: goal display, buy buttons, hints.
    void CheckBtnStatus();
    /// The whole panel from the stored state.
    void TextUpdate();

    // Timed sequences.
    /// 2 s after the start: goal display, starting prices of a new mode, full refresh.
    Sequence StartGameTimeDelay();
    /// Clears the plant hint after 0.5 s.
    Sequence PlantPanelButtonTimeDelay();
    /// Clears the flower hint after 0.5 s.
    Sequence PlantButtonAnimTimeDelay();
    /// Pays the extra bee's owed coins 1.5 s after the effect, unless they have been paid already.
    Sequence ExtraBeeTimeDelay(OwedPayout owed);
    /// The goal celebration: effect after 1 s, next-mode panel 5 s later.
    Sequence NextModeCameraZoomTimeDelay();

    /// Fills in and shows the next-mode panel.
    void NextModeFunction();
    /// Wipes all progress and restarts through "CLoadingScene".
    void Reset();

    // Read-only views of the private state (display of the sim, tests).
    bool HireDone() const { return done_[RowOf(Upgrade::Hiring).Index()]; }
    bool SpeedDone() const { return done_[RowOf(Upgrade::Speed).Index()]; }
    bool EarnDone() const { return done_[RowOf(Upgrade::Earning).Index()]; }
    bool PlantDone() const { return done_[RowOf(Upgrade::Plant).Index()]; }
    bool FlowerDone() const { return done_[RowOf(Upgrade::Flower).Index()]; }
    int OfferValue() const { return value; }
    const std::string& ExtraBeeOfferAmount() const { return extrabeeamount; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    /// The mode's caps record; a default one with a warning when the scene gave too few.
    EachModeDetailClass Requirement() const;
    /// Hive points of the current mode; 0 without an apiary manager.
    static int HiveCount();
    /// The apiary manager that shows what a purchase bought.
    ProcessManager* Apiary() const;
    /// Whether a refresh may start the goal celebration now.
    bool CelebrationIdle() const;
    /// Price advanced by the step that the current earning, bees and sheet give.
    static std::string AdvancedPrice(std::string_view price);
    /// Pays `price` for a purchase: true exactly when the money covered it and was spent.
    bool Pay(std::string_view price);
    /// A plant or a flower for its price, or free for a watched ad.
    void GrowPlant(bool free);
    void GrowFlower(bool free);
    /// The row's price in the current mode.
    static std::string PriceOf(const UpgradeEntry& row);
    /// Stores the row's price advanced from `price` and saves.
    void AdvancePrice(const UpgradeEntry& row, std::string_view price);
    /// The short form of the row's price on its price label.
    void ShowPrice(const UpgradeEntry& row);
    /// The row's level text; at the cap also "MAX", the tick and, on the plant and flower
    /// rows, a full bar and closed buttons. Then the whole refresh.
    void ShowRow(const UpgradeEntry& row, std::string levelText, bool atCap);
    void GoalRefresh();
    void SetModeFillBar();
    void SetButtonStates();

    /// Per row: the cap has been reached and shown.
    std::array<bool, 5> done_{};
    /// Coin amount of the current extra-bee offer.
    std::string extrabeeamount;
    /// The random pick of the last coin offer (0 to 2).
    int ExtraBeevalue = 0;
    /// What the extra bee offers: 0 coins, 1 the single-bee boost.
    int value = 0;
    /// A missing caps record is reported once.
    mutable bool requirementWarned_ = false;
};

} // namespace buzz
