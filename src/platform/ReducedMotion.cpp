/*
 * Lets a stored 0 or 1 override the device's wish; the default of -1 sends a missing key down the
 * same path as an unknown value.
 */
#include "platform/ReducedMotion.h"

#include "platform/Application.h"
#include "platform/PreferenceStore.h"

namespace buzz {

bool ReducedMotion::IsOn(const PreferenceStore& preferences, bool systemAsks) {
    switch (preferences.GetInt(Key, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return systemAsks;
    }
}

bool ReducedMotion::IsOn() {
    Application* app = Application::Current();
    return app && IsOn(app->Preferences(), app->SystemReducedMotion());
}

} // namespace buzz
