/*
 * Plays the part of an ad service by moving each ad unit through Idle, Loading, Ready and Showing,
 * then back to Idle. Initialise and Load only queue work on the unscaled scheduler; FinishLoad and
 * Show draw from the random stream to decide success, and outcomes go out through the callbacks in
 * events_. onScreen_ is shared by all units, so one ad at most is up at a time, and Close is what
 * frees it.
 */
#include "platform/LocalAdNetwork.h"

#include "platform/Random.h"
#include "platform/World.h"

namespace buzz {

namespace {
// Unscaled time is a sum of frame steps; a 5 s countdown ends after 300 frames at 60 fps
// even when the sum lands a hair below.
constexpr double EndTolerance = 1e-7;
} // namespace

LocalAdNetwork::LocalAdNetwork(World& world, Random& random, HouseAdSettings settings)
    : world_(world), random_(random), settings_(settings), self_(std::make_shared<LocalAdNetwork*>(this)) {}

void LocalAdNetwork::Initialise(std::string_view) {
    if (initialising_ || initialised_) return;
    initialising_ = true;
    // The queued call can outlive this object. self_ dies with the network, after which lock()
    // gives null and the call does nothing.
    std::weak_ptr<LocalAdNetwork*> self = self_;
    world_.GetUnscaledScheduler().CallLater(nullptr, {}, settings_.initialiseSeconds, [self] {
        const auto alive = self.lock();
        if (!alive) return;
        LocalAdNetwork& network = **alive;
        network.initialised_ = true;
        if (network.events_.initialised) network.events_.initialised();
    });
}

void LocalAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    // Loads before initialisation are refused, as a real service does; a unit that is
    // loading, loaded or on screen keeps what it has.
    if (!initialised_) return;
    Unit& unit = units_[std::string(adUnitId)];
    if (unit.state != UnitState::Idle) return;
    unit.format = format;
    unit.state = UnitState::Loading;
    std::weak_ptr<LocalAdNetwork*> self = self_;
    // The id is copied into the call because the caller's view need not last until the delay ends.
    world_.GetUnscaledScheduler().CallLater(nullptr, {}, settings_.loadSeconds,
                                            [self, id = std::string(adUnitId)] {
                                                if (const auto alive = self.lock()) (*alive)->FinishLoad(id);
                                            });
}

// A fill rate of 1 makes the failure rate 0, which Happens never grants; a fill rate of 0 makes it
// 1, which Happens always grants.
void LocalAdNetwork::FinishLoad(const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    if (unit.state != UnitState::Loading) return;
    // Both draws every time, so the stream moves the same way whatever the rates.
    const bool filled = !Happens(1.0 - settings_.fillRate);
    // Runs from 0.001 upwards by at most 0.009: a draw of 0.5 gives 0.0055.
    unit.revenue = 0.001 + 0.009 * random_.Range(0.0f, 1.0f);
    if (!filled) {
        // Set before the callback, so a handler may call Load for this unit at once.
        unit.state = UnitState::Idle;
        if (events_.loadFailed) events_.loadFailed(unit.format, adUnitId, {204, "no fill"});
        return;
    }
    unit.state = UnitState::Ready;
    if (events_.loaded) events_.loaded(unit.format, InfoOf(adUnitId, unit));
}

bool LocalAdNetwork::IsReady(std::string_view adUnitId) const {
    const auto found = units_.find(adUnitId);
    return found != units_.end() && found->second.state == UnitState::Ready;
}

void LocalAdNetwork::Show(std::string_view adUnitId) {
    const auto found = units_.find(adUnitId);
    // A refused show raises no event and makes no draw.
    if (found == units_.end() || found->second.state != UnitState::Ready || onScreen_) return;
    Unit& unit = found->second;
    const std::string id(adUnitId);
    if (Happens(settings_.displayFailureRate)) {
        // A failed display uses up the loaded ad; the unit has to be loaded again.
        unit.state = UnitState::Idle;
        if (events_.displayFailed)
            events_.displayFailed(unit.format, {-1, "display failed"}, InfoOf(id, unit));
        return;
    }
    unit.state = UnitState::Showing;
    const double countdown = unit.format == AdFormat::Rewarded ? settings_.rewardedCountdownSeconds
                                                               : settings_.interstitialCountdownSeconds;
    // The end is stored as a fixed time, so later changes to the settings leave this ad's
    // countdown alone. Shown at 12.0 with 5 seconds, it ends at 17.0.
    onScreen_ = AdOnScreen{unit.format, id, world_.UnscaledTime() + countdown};
    if (events_.displayed) events_.displayed(unit.format, InfoOf(id, unit));
}

double LocalAdNetwork::SecondsLeft() const {
    if (!onScreen_) return 0.0;
    const double left = onScreen_->endsAt - world_.UnscaledTime();
    return left > EndTolerance ? left : 0.0;
}

bool LocalAdNetwork::CanClose() const {
    return onScreen_ && (onScreen_->format == AdFormat::Rewarded || SecondsLeft() <= 0.0);
}

void LocalAdNetwork::Close() {
    if (!CanClose()) return;
    const AdOnScreen ad = *onScreen_;
    // Must be read before the reset below: with no ad on screen SecondsLeft gives 0, and a skip
    // would count as watched.
    const bool watched = SecondsLeft() <= 0.0;
    // Cleared ahead of the callbacks, so a handler can already show another ad; hidden comes last,
    // after reward and revenue.
    onScreen_.reset();
    Unit& unit = units_[ad.adUnitId];
    unit.state = UnitState::Idle;
    const AdInfo info = InfoOf(ad.adUnitId, unit);
    if (watched && ad.format == AdFormat::Rewarded && events_.rewardReceived)
        events_.rewardReceived({"reward", 1}, info);
    if (watched && events_.revenuePaid) events_.revenuePaid(ad.format, info);
    if (events_.hidden) events_.hidden(ad.format, info);
}

AdInfo LocalAdNetwork::InfoOf(const std::string& adUnitId, const Unit& unit) const {
    return {adUnitId, NetworkName, unit.format == AdFormat::Rewarded ? "REWARDED" : "INTER", unit.revenue};
}

bool LocalAdNetwork::Happens(double rate) {
    // Drawn before the rate is looked at, so rates of 0 and 1 move the stream too.
    const float draw = random_.Range(0.0f, 1.0f);
    return rate > 0.0 && (rate >= 1.0 || draw < rate);
}

} // namespace buzz
