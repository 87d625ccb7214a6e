/*
 * Keeps a single instance across loads: a later copy queues its own object's removal and leaves
 * Instance alone.
 */
#include "presentation/BackgroundSoundScript.h"

#include "platform/StaticReset.h"
#include "platform/World.h"

namespace buzz {

BackgroundSoundScript* BackgroundSoundScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { BackgroundSoundScript::Instance = nullptr; }};
} // namespace

void BackgroundSoundScript::OnCreate() {
    if (Instance && Instance != this) {
        GetWorld().Remove(Object());
        return;
    }
    Instance = this;
    Object().KeepAcrossLoads();
}

void BackgroundSoundScript::OnRemove() {
    // A discarded copy also gets here and must not clear the survivor's pointer.
    if (Instance == this) Instance = nullptr;
}

} // namespace buzz
