/*
 * Turns the ad service's callbacks into notices on two static subscriber lists, analytics events
 * and new load requests. OnCreate installs the initialised callback and starts the service; the
 * answer runs InitializeRequests, which installs the other callbacks and asks for the first ad of
 * each format. From then on an ad that is hidden or fails to display leads to the next load at
 * once, and a failed load to a delayed retry. Several callbacks capture the manager, so OnRemove
 * has to clear them.
 */
#include "services/AdServiceManager.h"

#include "platform/AnalyticsService.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"
#include "progression/Statistics.h"

namespace buzz {

AdServiceManager::CompleteRewarded AdServiceManager::OnRewardedVideoCompleted;
Subscribers AdServiceManager::ReadinessChanged;

namespace {
/// The manager of the run, once known.
AdServiceManager* _instance = nullptr;

// The lists are emptied as well as the pointer: being static, they would otherwise keep callbacks
// of objects from the run before.
const StaticReset resetStatics{[] {
    _instance = nullptr;
    AdServiceManager::OnRewardedVideoCompleted.Clear();
    AdServiceManager::ReadinessChanged.Clear();
}};

// Needs a current application, as the pointer is used unchecked. Instance and OnRemove therefore
// test Application::Current() themselves.
AdMediation& Ads() {
    return Application::Current()->Ads();
}

AnalyticsService& Analytics() {
    return Application::Current()->Analytics();
}

// The switch has no default, so a compiler can warn when a status is added to the enum. A value
// outside the enum ends at the last return as "Unknown".
const char* StatusName(AnalyticsDependencyStatus status) {
    switch (status) {
    case AnalyticsDependencyStatus::Available:
        return "Available";
    case AnalyticsDependencyStatus::Missing:
        return "Missing";
    case AnalyticsDependencyStatus::UpdateRequired:
        return "UpdateRequired";
    case AnalyticsDependencyStatus::Unknown:
        break;
    }
    return "Unknown";
}
} // namespace

AdServiceManager* AdServiceManager::Instance() {
    // A caller may ask before OnCreate has set the pointer, so the scene is searched then. When
    // OnCreate runs later on the manager found here, it sees itself in _instance and goes on to
    // become the owner.
    if (!_instance && Application::Current()) {
        _instance = Application::Current()->GetWorld().FindComponent<AdServiceManager>();
        if (_instance) _instance->Object().KeepAcrossLoads();
    }
    return _instance;
}

void AdServiceManager::OnCreate() {
    if (_instance && _instance != this) {
        // Its scene was loaded again: the first manager goes on. Subscribing once more
        // would pay every later reward twice.
        GetWorld().Remove(Object());
        return;
    }
    _instance = this;
    // Set only on this path, so a copy that removed itself above skips the work of OnStart and
    // OnRemove and cannot wipe the first manager's callbacks.
    owner_ = true;
    Object().KeepAcrossLoads();
    // Installed before Initialise, so an answer given during that call still finds its handler.
    Ads().Events().initialised = [this] { InitializeRequests(); };
    Ads().Initialise(adServiceKey);
}

void AdServiceManager::OnStart() {
    if (!owner_) return;
    // The answer may come on another thread: it only switches collection on or logs.
    Analytics().CheckDependencies([analytics = &Analytics()](AnalyticsDependencyStatus status) {
        // The callback holds the analytics pointer and not the manager, so a late answer does not
        // depend on the manager still existing.
        if (status == AnalyticsDependencyStatus::Available)
            analytics->SetCollectionEnabled(true);
        else
            Log::Error(std::string("Could not resolve all analytics dependencies: ") + StatusName(status));
    });
}

void AdServiceManager::OnRemove() {
    if (!owner_) return;
    // Assigning an empty set drops every callback that captured this. The application is tested
    // first because it may already be gone when the object is removed.
    if (Application::Current()) Ads().Events() = AdEvents();
    if (_instance == this) _instance = nullptr;
}

void AdServiceManager::InitializeRequests() {
    AdEvents& events = Ads().Events();
    events.loaded = [](AdFormat, const AdInfo&) { ReadinessChanged.Raise(); };
    events.displayed = [this](AdFormat, const AdInfo&) {
        // Changed before the notice goes out, so a subscriber that asks IsShowingAd() gets the new
        // answer.
        showing_ = true;
        ReadinessChanged.Raise();
    };
    events.loadFailed = [this](AdFormat format, const std::string&, const AdError&) {
        if (format == AdFormat::Interstitial)
            OnInterstitialLoadFailedEvent();
        else
            OnRewardedAdLoadFailedEvent();
    };
    events.displayFailed = [this](AdFormat format, const AdError&, const AdInfo&) {
        showing_ = false;
        if (format == AdFormat::Interstitial)
            OnInterstitialAdFailedToDisplayEvent();
        else
            OnRewardedAdFailedToDisplayEvent();
    };
    events.hidden = [this](AdFormat format, const AdInfo&) {
        // RewardedAdScript holds queued rewards back while this flag is set, so a failed display
        // above has to clear it as well.
        showing_ = false;
        if (format == AdFormat::Interstitial)
            OnInterstitialHiddenEvent();
        else
            OnRewardedAdHiddenEvent();
    };
    events.rewardReceived = [this](const AdReward&, const AdInfo&) { OnRewardedAdReceivedRewardEvent(); };
    events.revenuePaid = [this](AdFormat, const AdInfo& info) { OnAdRevenuePaidEvent(info.adUnitId, info); };
    // The first loads come last, so even an immediate answer meets the callbacks installed above.
    RequestInterstitial();
    RequestRewarded();
}

void AdServiceManager::ShowInterstitial() {
    if (!isInterstitialAvailable()) return;
    Ads().Show(interstitialUnitID);
    OnInterstitialShownEvent();
}

bool AdServiceManager::isRewardedAvailable() const {
    // IsInitialised is asked first, so the unit is not queried while the service is still
    // starting.
    return Ads().IsInitialised() && Ads().IsReady(rewardedUnitID);
}

bool AdServiceManager::isInterstitialAvailable() const {
    return Ads().IsInitialised() && Ads().IsReady(interstitialUnitID);
}

void AdServiceManager::ShowRewarded() {
    if (!isRewardedAvailable()) return;
    Ads().Show(rewardedUnitID);
}

void AdServiceManager::RequestInterstitial() {
    Ads().Load(AdFormat::Interstitial, interstitialUnitID);
}

void AdServiceManager::RequestRewarded() {
    Ads().Load(AdFormat::Rewarded, rewardedUnitID);
}

// The name is the key under which the waiting call is found, so each format needs its own. If
// loads fail at 0 s and at 1 s, the first failure schedules a try for 3 s and the second returns
// without adding one.
void AdServiceManager::RetryLater(std::string_view name, void (AdServiceManager::*request)()) {
    // One pending retry per unit: failures that pile up while one waits add nothing.
    if (IsCallPending(name)) return;
    CallLater(std::string(name), RetrySeconds, [this, request] { (this->*request)(); });
}

void AdServiceManager::OnInterstitialLoadFailedEvent() {
    RetryLater("RequestInterstitial", &AdServiceManager::RequestInterstitial);
}

// Asks again without the delay. Should that load fail too, its own failure event goes through
// RetryLater, which keeps the tries apart.
void AdServiceManager::OnInterstitialAdFailedToDisplayEvent() {
    RequestInterstitial();
}

void AdServiceManager::OnInterstitialHiddenEvent() {
    // An interstitial counts as watched once it is hidden, while a rewarded ad counts when its
    // reward arrives. A rewarded ad that ends without a reward is therefore not counted.
    Statistics::Count(Statistics::Tally::AdsWatched);
    RequestInterstitial();
}

void AdServiceManager::OnRewardedAdLoadFailedEvent() {
    RetryLater("RequestRewarded", &AdServiceManager::RequestRewarded);
}

void AdServiceManager::OnRewardedAdFailedToDisplayEvent() {
    RequestRewarded();
}

void AdServiceManager::OnRewardedAdHiddenEvent() {
    RequestRewarded();
}

void AdServiceManager::OnRewardedAdReceivedRewardEvent() {
    Statistics::Count(Statistics::Tally::AdsWatched);
    OnRewardedVideoCompleted.Raise();
    OnRewardedShownEvent();
}

void AdServiceManager::RateUs() {
    Application::Current()->Urls().Open("https://" + storeHost + "/store/apps/details?id=" + applicationId);
}

void AdServiceManager::MoreFun() {
    Application::Current()->Urls().Open(moreFun);
}

void AdServiceManager::OnInterstitialShownEvent() {
    Analytics().LogEvent("interstitial_shown");
}

void AdServiceManager::OnRewardedShownEvent() {
    Analytics().LogEvent("rewarded_shown");
}

void AdServiceManager::OnIAPPEvent() {
    Analytics().LogEvent("iapp_purchased");
}

void AdServiceManager::EventLog(std::string_view str) {
    Analytics().LogEvent(str);
}

void AdServiceManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    // The revenue is passed on as the service reported it, with no conversion, under a currency
    // fixed to USD.
    const AnalyticsParameter parameters[] = {{"ad_platform", std::string(AdPlatform)},
                                             {"ad_source", info.networkName},
                                             {"ad_unit_name", info.adUnitId},
                                             {"ad_format", info.format},
                                             {"value", info.revenue},
                                             {"currency", std::string("USD")}};
    Analytics().LogEvent("ad_impression", parameters);
}

} // namespace buzz
