// The cash store: packs that turn cash into the money the apiary earns in some minutes,
// and 30 cash for a watched rewarded ad. It lives on a manager object that stays active,
// so an ad's reward finds it before the store was ever opened. No operation here takes
// real money.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "services/StoreObjClass.h"

#include <string>
#include <vector>

namespace buzz {

class PanelCrossButtonScript;
class SceneObject;
class TextLabel;

class IAPStoreEaringScript : public Behaviour {
  public:
    /// Cash paid for one watched ad.
    static constexpr int AdCashReward = 30;
    /// Seconds after a cash reward before the watch-ad button offers the next ad.
    static constexpr double WatchAdPause = 5.0;

    /// The scene's store; null while none is created.
    static IAPStoreEaringScript* Instance;
    /// Shows the money in short form after a pack is bought.
    Ref<TextLabel> CoinText;
    /// The button that offers cash for watching an ad (an object with a Button).
    Ref<SceneObject> WatchAdButton;
    /// The packs; a pack is named by its index here.
    std::vector<StoreObjClass> storeObjectclass;
    /// The amount of the pack last computed, a money string.
    std::string CalculateAmount = "0";
    /// The message panel for success and failure alike, and its message.
    Ref<SceneObject> LessCoinPanel;
    Ref<TextLabel> PanelText;
    /// The store's window and the closing crosses of it and of the message, which the
    /// cross script holds back for a moment after each opens.
    Ref<SceneObject> StorePanel;
    Ref<SceneObject> StoreCloseButton;
    Ref<SceneObject> MessageCloseButton;
    Ref<PanelCrossButtonScript> CrossButton;

    /// Buys pack `value` for its cash, or says the cash is too low.
    void BuySpecificAmountCoinsFunction(int value);
    /// Asks for the rewarded ad that pays cash.
    void WatchAdGetCashFunction();
    /// The ad's reward: `AdCashReward` cash.
    void GetCashWatchAdFunction();
    /// Adds cash, saves and tells the player; the watch-ad button rests for a moment.
    void AddCash(int CashValue);
    /// The watch-ad button's own condition: not resting after a reward.
    bool WatchAdAllowed() const { return !resting_; }
    /// Fills in the labels of all packs with what they are worth now.
    void ShowCoinAmount();
    /// Opens the store with its amounts brought up to date and its cross held back.
    void OpenStoreFunction();
    /// Opens `panel`, an opener's handle of the store, through the scene's store; a panel
    /// that is not the scene store's window (a test's own) only opens.
    static void Open(const Ref<SceneObject>& panel);
    /// What `pack` pays at this moment, a money string: the earnings of its whole minutes
    /// at the current mode's per-head earning, whole speed level and bees.
    static std::string PackAmount(const StoreObjClass& pack);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    /// Lets the watch-ad button offer an ad again once the pause after a reward is over.
    Sequence WatchAdButtonCheckFunction();
    void ShowMessage(std::string text);

    bool resting_ = false;
};

} // namespace buzz
