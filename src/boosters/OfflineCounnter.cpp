/*
 * Measures the time away against one stored moment per mode. OnCreate builds the key from the
 * current mode, so it must run before the other calls, and a later mode change does not move it.
 * Both save methods end in savedateBefore, while checkdate and HasMoment leave the stored moment
 * as it is.
 */
#include "boosters/OfflineCounnter.h"

#include "money/ModeState.h"
#include "platform/Application.h"
#include "platform/StaticReset.h"
#include "platform/StoredMoment.h"

namespace buzz {

OfflineCounnter* OfflineCounnter::instance = nullptr;

namespace {
const StaticReset resetInstance{[] { OfflineCounnter::instance = nullptr; }};
} // namespace

void OfflineCounnter::OnCreate() {
    instance = this;
    savelocation = std::string(KeyPrefix) + std::to_string(ModeState::CurrentMode);
}

void OfflineCounnter::OnRemove() {
    if (instance == this) instance = nullptr;
}

float OfflineCounnter::checkdate() {
    Application& app = *Application::Current();
    currentdate = app.Clock().Now();
    return static_cast<float>(StoredMoment::SecondsSince(app.Preferences(), savelocation, currentdate));
}

void OfflineCounnter::savedate() {
    savedateBefore(0.0);
}

void OfflineCounnter::savedateBefore(double seconds) {
    Application& app = *Application::Current();
    // The negated span moves the moment back: with 7200, a checkdate right after gives about 7200.
    StoredMoment::Store(app.Preferences(), savelocation, app.Clock().Now() + TimeSpan::FromSeconds(-seconds));
    app.Preferences().Save();
}

bool OfflineCounnter::HasMoment() const {
    Application& app = *Application::Current();
    return StoredMoment::Find(app.Preferences(), savelocation, app.Clock().Now()).has_value();
}

} // namespace buzz
