// A sound source on a scene object: one voice of the application's sound output, playing
// one clip at a time (a new Play cuts off what it played), and silent once its object
// is removed. The clips themselves are added to the device beforehand (AudioDevice::AddClip).
#pragma once
#include "platform/Component.h"

#include <string>

namespace buzz {

class SoundSource : public Component {
  public:
    SoundSource();

    /// Id of the clip Play starts; empty for none.
    std::string clip;
    /// 0..1; default 1.
    float volume = 1.0f;
    /// Whether the clip starts over at its end until stopped; default false.
    bool loop = false;

    /// Starts `clip` from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    int Voice() const { return voice_; }

  protected:
    void OnRemove() override;

  private:
    int voice_;
};

} // namespace buzz
