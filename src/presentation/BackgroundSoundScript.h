// The music object: every scene makes one, and the first keeps playing through every later
// scene load while the copies of later scenes remove themselves, so the tune never plays
// twice and never starts over.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SoundSource.h"

namespace buzz {

class BackgroundSoundScript : public Behaviour {
  public:
    /// The music object that survives scene loads; null before the first.
    static BackgroundSoundScript* Instance;
    /// The tune's looping source on this object.
    Ref<SoundSource> BackgroundMusic;

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
