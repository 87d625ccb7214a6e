// Experience and levels: every delivery adds a point, a full bar shows the collect
// button, and collecting raises the level and pays the level-up reward 1.5 s later,
// once per multiplier, then raises the next reward. The reward is owed from the tap
// (OwedPayouts): one the game ended before paying is paid at the next start.
#pragma once
#include "money/OwedPayouts.h"
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"

#include <string>

namespace buzz {

class Image;
class SceneObject;
class TextLabel;

class EXPLevelScript : public Behaviour {
  public:
    /// The scene's manager, set at its first frame; null while none runs.
    static EXPLevelScript* Instance;
    /// The cash label, updated after paying with cash.
    Ref<TextLabel> CashText;
    /// The cash store, opened when the cash is too low.
    Ref<SceneObject> StorePanel;
    Ref<SceneObject> LevelUpPanel;
    /// Hidden when a level-up is collected.
    Ref<SceneObject> TopBarBorder;
    /// Shown once a level is complete.
    Ref<SceneObject> CollectRewardButton;
    /// Points per level step: level L needs StatExpPoint x L points. Default 10.
    int StatExpPoint = 10;
    /// Money string added to the level-up reward after each collection. Default "500".
    std::string AddEXPPrice = "500";
    Ref<Image> FillBar;
    /// "Level " + level.
    Ref<TextLabel> LevelText;
    /// The reward amount.
    Ref<TextLabel> LevelUpPanelText;
    /// Cash price (money string) of the multiplied collection. Default "20".
    std::string MultiplyBuyAmount = "20";
    /// The cash-paid multiplied collect button (an object with a Button).
    Ref<SceneObject> MultiplierButton;
    Ref<TextLabel> MultiplierAmountText;
    /// The multiplier offered, shown as "Get X" + value. Default 3.
    int MultiplyValue = 3;
    Ref<TextLabel> MultiplyValueShowText;
    /// The ad-paid collect button ("AD x2").
    Ref<SceneObject> AdsMultiPlierButton;
    /// Told at a collection that pays something, as its payment is set going.
    Listeners rewardCollected;

    /// Adds `Exp` points (0 refreshes the bar) and shows the collect button at the threshold.
    void CalculateExpPointFunction(int Exp);
    /// Collects the completed level; the reward is paid `Amount` times 1.5 s later.
    void CollectRewardFunction(int Amount);
    /// Remembers the multiplier for an ad-paid collection and asks for the ad.
    void WatchAdCollectRewardFunction(int Amount);
    /// Payment of the ad-paid collection.
    void CollectRewardWatchAdFunction();
    /// Collects for cash, or opens the store when the cash is too low.
    void CashCollectRewardFunction(int Am);
    /// Shows the reward in its short form.
    void ConvertCurrencyFunction();
    /// The cash button is interactable exactly while the cash pays for it.
    void MultiplierButtonActiveFunction();

  protected:
    void OnStart() override;
    void OnRemove() override;

  private:
    /// Pays `owed` after 1.5 s unless it has been paid already.
    Sequence AddCurrencyTimeDelay(OwedPayout owed);
    /// The reward a collection made now is paid: the current one, raised once for each
    /// collection still waiting for its payment.
    std::string PayableReward() const;
    /// Pays, oldest first, the collections an earlier run did not live to pay.
    void PayOwedRewards();
    /// Pays the reward `owed.times` times, shows it and raises the next reward.
    void PayReward(const OwedPayout& owed);

    /// Copy of the current level-up reward.
    std::string Reward;
    /// Multiplier kept for an ad-paid collection.
    int value = 0;
    /// Nothing uses it.
    std::string RewardAmountDisplay;
};

} // namespace buzz
