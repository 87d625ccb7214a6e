// The one way into the ad network and the analytics service: starts both, keeps one
// interstitial and one rewarded ad loaded, shows them on request, tells the game through
// the static OnRewardedVideoCompleted that a rewarded ad earned its reward, and sends the
// analytics events. It lives on an object of its own that survives scene loads; a later
// copy (its scene loaded again) removes itself and subscribes nothing, so one ad pays once.
//
// How the game uses it:
//   AdServiceManager* ads = AdServiceManager::Instance();   // null until a scene made one
//   if (ads && ads->isRewardedAvailable()) ads->ShowRewarded();
//   AdServiceManager::OnRewardedVideoCompleted.Add(this, [this] { RewardedComplete(); });
//   AdServiceManager::OnRewardedVideoCompleted.Remove(this);   // when disabled or removed
// A watch-ad button's interactable flag follows isRewardedAvailable(); ReadinessChanged
// is raised at every change of it (and of the interstitial's), so buttons need not poll:
//   AdServiceManager::ReadinessChanged.Add(this, [this] { RefreshButtons(); });
//   AdServiceManager::ReadinessChanged.Remove(this);   // in OnRemove: the list is static
// With our own network the reward arrives as the player closes the ad screen, the game
// already running again; IsShowingAd() turns false just after, when the ad is reported
// hidden (a real service may report the reward while its ad is still up).
#pragma once
#include "platform/AdMediation.h"
#include "platform/Behaviour.h"
#include "services/Subscribers.h"

#include <string>
#include <string_view>

namespace buzz {

class AdServiceManager : public Behaviour {
  public:
    /// Called with no arguments each time a rewarded ad has earned its reward.
    using CompleteRewarded = Subscribers;

    /// Settings of the build (content/services.json), filled by the scene.
    std::string adServiceKey;
    std::string moreFun;
    /// Where a banner would go; the game shows none.
    AdBannerPosition bannerPosition = AdBannerPosition::BottomCenter;
    std::string interstitialUnitID;
    std::string rewardedUnitID;
    /// Host of the application store and this application's id there (RateUs).
    std::string storeHost;
    std::string applicationId;

    static CompleteRewarded OnRewardedVideoCompleted;
    /// Raised whenever an ad becomes ready or stops being ready (loaded, shown, ...).
    static Subscribers ReadinessChanged;

    /// The manager; when none is known yet, the first active one in the scene (kept
    /// across loads from then on). Null when there is none.
    static AdServiceManager* Instance();

    /// Shows a ready interstitial and logs "interstitial_shown"; nothing when none is ready.
    void ShowInterstitial();
    bool isRewardedAvailable() const;
    bool isInterstitialAvailable() const;
    /// Shows a ready rewarded ad; nothing when none is ready.
    void ShowRewarded();
    /// An ad is on screen: from the service's report that it displayed until it is hidden.
    bool IsShowingAd() const { return showing_; }
    void RequestInterstitial();
    void RequestRewarded();
    void InitializeRequests();
    void RateUs();
    void MoreFun();
    void OnInterstitialShownEvent();
    void OnRewardedShownEvent();
    void OnIAPPEvent();
    void EventLog(std::string_view str);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

    /// "ad_platform" of every "ad_impression".
    static constexpr std::string_view AdPlatform = "Buzzwork House Ads";
    /// Seconds after a failed load before the next try, in game time.
    static constexpr double RetrySeconds = 3.0;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    void OnInterstitialLoadFailedEvent();
    void OnInterstitialAdFailedToDisplayEvent();
    void OnInterstitialHiddenEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();
    void RetryLater(std::string_view name, void (AdServiceManager::*request)());

    bool owner_ = false;
    bool showing_ = false;
};

} // namespace buzz
