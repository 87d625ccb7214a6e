/*
 * Simulates an ad service whose outcomes are decided by the caller. Each ad unit moves from
 * Loading to Ready to Showing and back to Idle: Load and Show make the requests, while the Finish,
 * Fail and Close methods supply the answers a real service would give later. A call that does not
 * fit the unit's state changes no state and raises no event. State is updated before an event is
 * raised, so a handler can request the next load at once.
 */
#include "platform/AdMediation.h"

namespace buzz {

// Only notes the request; loads are refused until FinishInitialise is called.
void ScriptedAdMediation::Initialise(std::string_view) {
    initialiseRequested_ = true;
}

void ScriptedAdMediation::FinishInitialise() {
    initialised_ = true;
    if (events_.initialised) events_.initialised();
}

void ScriptedAdMediation::Load(AdFormat format, std::string_view adUnitId) {
    // Creates the entry on the first request for an id. The request is counted even when the load
    // is then refused.
    Unit& unit = units_[std::string(adUnitId)];
    unit.format = format;
    ++unit.loadRequests;
    // A real service refuses loads before it is initialised; so does this one.
    if (initialised_ && unit.state != UnitState::Showing) unit.state = UnitState::Loading;
}

bool ScriptedAdMediation::IsReady(std::string_view adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->state == UnitState::Ready;
}

void ScriptedAdMediation::Show(std::string_view adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit) return;
    // Counted before the state test, so attempts to show an ad that is not ready are included.
    ++unit->showRequests;
    if (unit->state != UnitState::Ready) return;
    unit->state = UnitState::Showing;
    if (events_.displayed) events_.displayed(unit->format, InfoOf(adUnitId, *unit));
}

bool ScriptedAdMediation::FinishLoad(std::string_view adUnitId, double revenue) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->state != UnitState::Loading) return false;
    unit->state = UnitState::Ready;
    // Set before the event, because InfoOf copies the revenue into what the handler receives.
    unit->revenue = revenue;
    if (events_.loaded) events_.loaded(unit->format, InfoOf(adUnitId, *unit));
    return true;
}

bool ScriptedAdMediation::FailLoad(std::string_view adUnitId, AdError error) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->state != UnitState::Loading) return false;
    unit->state = UnitState::Idle;
    if (events_.loadFailed) events_.loadFailed(unit->format, std::string(adUnitId), error);
    return true;
}

// Applies only to a unit that Show has already put into Showing, so the displayed event comes
// before this failure.
bool ScriptedAdMediation::FailDisplay(std::string_view adUnitId, AdError error) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->state != UnitState::Showing) return false;
    unit->state = UnitState::Idle;
    if (events_.displayFailed) events_.displayFailed(unit->format, error, InfoOf(adUnitId, *unit));
    return true;
}

bool ScriptedAdMediation::Close(std::string_view adUnitId, bool watchedToEnd) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->state != UnitState::Showing) return false;
    unit->state = UnitState::Idle;
    // Copied before the events, since a handler may load the same unit again and change it; all
    // the events of one closing then carry the same data.
    const AdInfo info = InfoOf(adUnitId, *unit);
    const AdFormat format = unit->format;
    // Watching to the end raises reward, revenue and hidden in that order for a rewarded ad, and
    // revenue and hidden for other formats. Closing early raises hidden alone.
    if (watchedToEnd && format == AdFormat::Rewarded && events_.rewardReceived)
        events_.rewardReceived({"coins", 1}, info);
    if (watchedToEnd && events_.revenuePaid) events_.revenuePaid(format, info);
    if (events_.hidden) events_.hidden(format, info);
    return true;
}

int ScriptedAdMediation::LoadRequests(std::string_view adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit ? unit->loadRequests : 0;
}

int ScriptedAdMediation::ShowRequests(std::string_view adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit ? unit->showRequests : 0;
}

bool ScriptedAdMediation::IsShowing(std::string_view adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->state == UnitState::Showing;
}

// Gives null for an id without an entry and, unlike the lookup in Load, does not add one.
ScriptedAdMediation::Unit* ScriptedAdMediation::Find(std::string_view adUnitId) {
    const auto found = units_.find(adUnitId);
    return found == units_.end() ? nullptr : &found->second;
}

const ScriptedAdMediation::Unit* ScriptedAdMediation::Find(std::string_view adUnitId) const {
    const auto found = units_.find(adUnitId);
    return found == units_.end() ? nullptr : &found->second;
}

AdInfo ScriptedAdMediation::InfoOf(std::string_view adUnitId, const Unit& unit) const {
    return {std::string(adUnitId), "Scripted", unit.format == AdFormat::Rewarded ? "REWARDED" : "INTER",
            unit.revenue};
}

} // namespace buzz
