// One world effect of the reward table: a template copied when played, an effect object
// standing in the scene shown for 4 s, and how long PlayParticleFunction shows its object.
#pragma once
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"

namespace buzz {

struct ParticlesClass {
    /// Effect template for ObjectInstantiateFunction; may be empty.
    Template ParticleObj;
    /// Effect object that PlayParticleFunction shows; may be empty.
    Ref<SceneObject> ParticleObjShown;
    /// An effect object standing in the scene, shown for 4 s; may be empty.
    Ref<SceneObject> ParticleObjOnScene;
    /// Seconds that PlayParticleFunction shows its object.
    float ObjDisableTime = 0.0f;
};

} // namespace buzz
