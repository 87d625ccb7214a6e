// The reward effects that other behaviours play by index: 0 coins paid out, 1 the next
// mode's celebration, 2 a cash prize.
#pragma once
#include "apiary/ParticlesClass.h"
#include "platform/Behaviour.h"

#include <vector>

namespace buzz {

class ParticleClassScript : public Behaviour {
  public:
    /// The scene's effect table; null while none is created.
    static ParticleClassScript* instance;
    /// The world effects by index.
    std::vector<ParticlesClass> particleclass;

    /// Plays effect `index`: a copy of its template, and its scene object for 4 s.
    void ObjectInstantiateFunction(int index);
    /// Shows the effect object of entry `index` for its ObjDisableTime.
    void PlayParticleFunction(int index);
    Sequence ParticleOnSceneTimeDelay(int index);
    Sequence TimeDelay(int index);

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
