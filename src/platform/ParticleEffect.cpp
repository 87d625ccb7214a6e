/*
 * Runs a play flag against scene time: activation may start it, and the frame hook ends plays that
 * don't loop.
 */
#include "platform/ParticleEffect.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace buzz {

void ParticleEffect::Play() {
    playing_ = true;
    startTime_ = GetWorld().Time();
    ++plays_;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::OnActivate() {
    if (playOnActivate) Play();
}

void ParticleEffect::OnFrame() {
    if (!playing_ || loop || GetWorld().Time() - startTime_ < duration) return;
    playing_ = false;
    // Removal wins when both flags are set; Stop() triggers neither.
    if (removeWhenDone)
        GetWorld().Remove(Object());
    else if (hideWhenDone)
        Object().SetActive(false);
}

} // namespace buzz
