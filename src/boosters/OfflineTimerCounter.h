// The earnings for the time away: at the first start of a run, an absence of an hour or
// more is offered on a panel 7 s later, worth the hours times the apiary's rate, and paid
// once by the plain, the cash-multiplied or the ad-multiplied collect (a delayed payout is
// owed from the tap on, so a game ended before it pays it at the next start). The offline
// clock's moment is renewed every 10 s (not at quit, which would write the preferences for
// no more than those seconds of accuracy); while an offer waits, the renewal keeps
// the absence on the clock, so an offer never collected is made again at the next start
// and one collected is never paid again.
#pragma once
#include "money/OwedPayouts.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <optional>
#include <string>

namespace buzz {

class OfflineCounnter;
class SceneObject;
class TextLabel;

class OfflineTimerCounter : public Behaviour {
  public:
    /// Seconds away from which an offer is made.
    static constexpr float LeastSecondsAway = 3600.0f;
    /// Seconds after the start at which the panel shows.
    static constexpr double PanelDelay = 7.0;
    /// Seconds from a multiplied collect to its payment.
    static constexpr double CollectDelay = 1.5;
    /// Seconds between two renewals of the offline moment.
    static constexpr double RenewEvery = 10.0;
    /// The rewarded ad's kind that pays the ad-multiplied collect.
    static constexpr int RewardKind = 5;

    /// The scene's offline earnings; null while none is created.
    static OfflineTimerCounter* Instance;
    /// True until the first start of a run has looked at the time away.
    static bool OfflineRewardCheck;

    /// Top-bar blocker, hidden by the collects.
    Ref<SceneObject> TopBarPanel;
    /// The offline earnings panel.
    Ref<SceneObject> OfflineRewardPanel;
    /// The amount, in short form.
    Ref<TextLabel> RewardAmountText;
    /// How long the player was away, "3 h 12 min".
    Ref<TextLabel> AwayText;
    /// The cash-multiplied collect; interactable when the cash covers its price.
    Ref<SceneObject> CashCollectButton;
    /// The clock whose moment measures the time away.
    Ref<OfflineCounnter> clock;
    /// Cash (money string) of the cash-multiplied collect.
    std::string CashPrice = "10";
    /// Seconds since the stored moment, measured at start.
    float timer = 0.0f;
    /// Multiplier of a pending watch-ad collect.
    int value = 0;
    /// The offered amount, a money string; empty until one is computed.
    std::string AmountCalculate;

    /// The amount for `seconds` away at a rate from the stored levels and `timeslap`
    /// seconds of the price sheet, truncated to 32 bits (the largest when beyond).
    static int Amount(float seconds, float speedLevel, int perHeadEarn, int beeCount, float timeslap);

    /// Renews the offline moment; repeated every 10 s.
    void OffLineRewardTimeSetTimeDelay();
    /// The plain collect: pays the amount once, now.
    void OfflineRewardCollectFunction();
    /// The multiplied collect: pays the amount `coinmultiplier` times, 1.5 s later.
    void CollectRewardFunction(int coinmultiplier);
    /// The cash-multiplied collect: the same for `CashPrice` cash; nothing when short.
    void CashCollectRewardFunction(int coinmultiplier);
    /// The watch-ad collect: asks for the ad that pays `coinmultiplier` times.
    void WactAdCollectRewardFunction(int coinmultiplier);
    /// The ad's reward: the multiplied collect with the stored multiplier.
    void CollectRewardWatchAdFunction();

    /// An offer waits for its collect.
    bool Offered() const { return state_ == State::Offered; }
    /// Seconds away of the last offer examined, if one was.
    std::optional<float> SecondsAway() const { return examined_; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    enum class State { None, Offered };

    void Examine();
    void Offer();
    void ClosePanel();
    OwedPayout Collect(int times);
    Sequence CollectTimeDelay(OwedPayout owed);
    static void Pay(const OwedPayout& owed);
    static void PayOwed();
    static void PayAmount(const OwedPayout& owed);

    State state_ = State::None;
    std::optional<float> examined_;
};

} // namespace buzz
