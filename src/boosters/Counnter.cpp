/*
 * Stores a moment in the preferences and measures the seconds since it, both by the application's
 * clock. OnCreate builds the key that savedate and checkdate share, so it has to run before
 * either.
 */
#include "boosters/Counnter.h"

#include "money/ModeState.h"
#include "platform/Application.h"
#include "platform/StaticReset.h"
#include "platform/StoredMoment.h"

namespace buzz {

Counnter* Counnter::instance = nullptr;

namespace {
const StaticReset resetInstance{[] { Counnter::instance = nullptr; }};
} // namespace

void Counnter::OnCreate() {
    instance = this;
    // The key is fixed here, so a later change of mode does not move this object to another key.
    // Mode 2 gives "lastsavedate12".
    savelocation = std::string(KeyPrefix) + std::to_string(ModeState::CurrentMode);
}

void Counnter::OnRemove() {
    if (instance == this) instance = nullptr;
}

float Counnter::checkdate() {
    Application& app = *Application::Current();
    currentdate = app.Clock().Now();
    return static_cast<float>(StoredMoment::SecondsSince(app.Preferences(), savelocation, currentdate));
}

void Counnter::savedate() {
    Application& app = *Application::Current();
    StoredMoment::Store(app.Preferences(), savelocation, app.Clock().Now());
}

} // namespace buzz
