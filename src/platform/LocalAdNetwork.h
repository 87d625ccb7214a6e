// Our own ad network: it plays house ads for the game. It reports itself initialised a
// moment after Initialise, loads an ad into a unit after the load time (or fails, as often
// as the fill rate says), and shows a ready ad as the ad on screen with a countdown; the
// player's close after the countdown pays a rewarded ad's reward and the revenue, a close
// before it (a skip) pays nothing. Every delay runs on unscaled time, so the ad goes on while
// the game under it is paused, and every draw comes from the network's own random stream,
// so seeded runs repeat whatever the settings. The ad screen itself is the game's (it
// reads OnScreen and calls Close).
#pragma once
#include "platform/AdMediation.h"
#include "platform/ServiceSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace buzz {

class Random;
class World;

/// The ad the network shows now.
struct AdOnScreen {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    /// Unscaled time at which the countdown ends.
    double endsAt = 0.0;
};

class LocalAdNetwork final : public AdMediation {
  public:
    /// Name the network gives in its ad-info records.
    static constexpr const char* NetworkName = "Buzzwork House";

    LocalAdNetwork(World& world, Random& random, HouseAdSettings settings);

    void Initialise(std::string_view sdkKey) override;
    bool IsInitialised() const override { return initialised_; }
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId) override;

    /// The ad on screen, or null.
    const AdOnScreen* OnScreen() const { return onScreen_ ? &*onScreen_ : nullptr; }
    /// Seconds of the countdown still to run (0 when it has ended or no ad shows).
    double SecondsLeft() const;
    /// Whether the player may close the ad now: after its countdown, or at any time for a
    /// rewarded ad (a skip, which pays nothing).
    bool CanClose() const;
    /// The player closes the ad on screen; nothing when CanClose is false.
    void Close();

    /// Changes take effect with the next load or show.
    HouseAdSettings& Settings() { return settings_; }

  private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        double revenue = 0.0;
    };
    void FinishLoad(const std::string& adUnitId);
    AdInfo InfoOf(const std::string& adUnitId, const Unit& unit) const;
    /// A draw in [0, 1) that is below `rate`.
    bool Happens(double rate);

    World& world_;
    Random& random_;
    HouseAdSettings settings_;
    std::map<std::string, Unit, std::less<>> units_;
    std::optional<AdOnScreen> onScreen_;
    bool initialising_ = false;
    bool initialised_ = false;
    /// The network's delayed calls hold this weakly: a network replaced while one waits
    /// is not called back.
    std::shared_ptr<LocalAdNetwork*> self_;
};

} // namespace buzz
