// A running application in memory, for tests of what moves with or without the player's
// reduced-motion choice: Choose(true) turns it on, Choose(false) off.
#pragma once
#include "platform/Application.h"
#include "platform/ReducedMotion.h"

namespace buzz::testing {

inline ApplicationSettings InMemory() {
    ApplicationSettings settings;
    settings.memoryStorage = true;
    return settings;
}

struct MotionChoice {
    Application app{InMemory()};
    void Choose(bool reduced) { app.Preferences().SetInt(ReducedMotion::Key, reduced ? 1 : 0); }
};

} // namespace buzz::testing
