// The advertising mediation service: initialise with the account key, then per ad unit
// load, ask ready and show interstitial and rewarded ads; the service reports back
// through AdEvents, always on the main thread. The account key and the ad unit ids are
// settings of the build and are never written to the log.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

enum class AdFormat { Interstitial, Rewarded };

/// Where a banner would be placed; the game shows no banner.
enum class AdBannerPosition { TopCenter, BottomCenter };

/// What the service tells about an ad it loaded or showed.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string format;   ///< the service's name of the format, e.g. "INTER", "REWARDED"
    double revenue = 0.0; ///< US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The build's advertising settings, read from its config file.
struct AdSettings {
    std::string sdkKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string moreGamesUrl;
    std::string storeHost;     ///< host of the application store's pages (rate-us page)
    std::string applicationId; ///< the store's id of this application (rate-us page)
};

/// Callbacks of the service; any may be left empty.
struct AdEvents {
    std::function<void()> initialised;
    std::function<void(AdFormat, const AdInfo&)> loaded;
    std::function<void(AdFormat, const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(AdFormat, const AdInfo&)> displayed;
    std::function<void(AdFormat, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(AdFormat, const AdInfo&)> hidden;
    std::function<void(const AdReward&, const AdInfo&)> rewardReceived;
    std::function<void(AdFormat, const AdInfo&)> revenuePaid;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;
    /// Starts the service with the account key; `AdEvents::initialised` follows.
    virtual void Initialise(std::string_view sdkKey) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    /// Shows a ready ad; an ad that is not ready is not shown.
    virtual void Show(std::string_view adUnitId) = 0;

    AdEvents& Events() { return events_; }

  protected:
    AdEvents events_;
};

/// A service that does only what a test tells it: it records the requests, and the
/// test then finishes them (loaded, failed, shown, hidden, rewarded, paid).
class ScriptedAdMediation final : public AdMediation {
  public:
    void Initialise(std::string_view sdkKey) override;
    bool IsInitialised() const override { return initialised_; }
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId) override;

    /// Reports the end of initialisation.
    void FinishInitialise();
    /// Ends the pending load of a unit; false when none is pending.
    bool FinishLoad(std::string_view adUnitId, double revenue = 0.01);
    bool FailLoad(std::string_view adUnitId, AdError error = {204, "no fill"});
    /// Ends the ad on screen: display failed, or shown to the end (reward and revenue
    /// for a rewarded ad, then hidden) or closed early (hidden, no reward).
    bool FailDisplay(std::string_view adUnitId, AdError error = {-1, "display failed"});
    bool Close(std::string_view adUnitId, bool watchedToEnd);

    int LoadRequests(std::string_view adUnitId) const;
    int ShowRequests(std::string_view adUnitId) const;
    bool IsShowing(std::string_view adUnitId) const;
    bool InitialiseRequested() const { return initialiseRequested_; }

  private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        double revenue = 0.0;
        int loadRequests = 0;
        int showRequests = 0;
    };
    Unit* Find(std::string_view adUnitId);
    const Unit* Find(std::string_view adUnitId) const;
    AdInfo InfoOf(std::string_view adUnitId, const Unit& unit) const;

    std::map<std::string, Unit, std::less<>> units_;
    bool initialised_ = false;
    bool initialiseRequested_ = false;
};

} // namespace buzz
