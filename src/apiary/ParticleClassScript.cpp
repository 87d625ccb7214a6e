/*
 * Plays table entries by index and switches their scene objects off again after a delay.
 * ObjectInstantiateFunction copies a template and shows one object for a fixed time, while
 * PlayParticleFunction shows a different object for the entry's own time. Both ignore an index
 * outside the table apart from a warning.
 */
#include "apiary/ParticleClassScript.h"

#include "platform/Log.h"
#include "platform/StaticReset.h"
#include "platform/World.h"

#include <string>

namespace buzz {

ParticleClassScript* ParticleClassScript::instance = nullptr;

namespace {
const StaticReset resetInstance{[] { ParticleClassScript::instance = nullptr; }};
} // namespace

void ParticleClassScript::OnCreate() {
    instance = this;
}

void ParticleClassScript::OnRemove() {
    // Clears the pointer only if it still names this object, so a newer one that has taken over
    // stays registered.
    if (instance == this) instance = nullptr;
}

void ParticleClassScript::ObjectInstantiateFunction(int index) {
    if (index < 0 || index >= static_cast<int>(particleclass.size())) {
        Log::Warning("No world effect " + std::to_string(index));
        return;
    }
    const ParticlesClass& entry = particleclass[index];
    // The copy ends and removes itself.
    if (entry.ParticleObj)
        GetWorld().Copy(entry.ParticleObj, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (entry.ParticleObjOnScene) {
        entry.ParticleObjOnScene->SetActive(true);
        // Passes the index instead of the entry, which is looked up and checked again after the
        // wait in case the table has changed.
        StartSequence(ParticleOnSceneTimeDelay(index), "ParticleOnSceneTimeDelay");
    }
}

void ParticleClassScript::PlayParticleFunction(int index) {
    if (index < 0 || index >= static_cast<int>(particleclass.size())) {
        Log::Warning("No world effect " + std::to_string(index));
        return;
    }
    if (!particleclass[index].ParticleObjShown) return;
    particleclass[index].ParticleObjShown->SetActive(true);
    StartSequence(TimeDelay(index), "TimeDelay");
}

Sequence ParticleClassScript::ParticleOnSceneTimeDelay(int index) {
    co_await Wait(4.0);
    if (index < static_cast<int>(particleclass.size()) && particleclass[index].ParticleObjOnScene)
        particleclass[index].ParticleObjOnScene->SetActive(false);
}

Sequence ParticleClassScript::TimeDelay(int index) {
    // The table is read here before the range check below, so the index must be valid on entry;
    // PlayParticleFunction has checked it.
    co_await Wait(particleclass[index].ObjDisableTime);
    if (index < static_cast<int>(particleclass.size()) && particleclass[index].ParticleObjShown)
        particleclass[index].ParticleObjShown->SetActive(false);
}

} // namespace buzz
