// Sound through Web Audio and vibration through navigator.vibrate. Browsers start audio
// only after a user gesture, so the context is made on the first touch, click or key;
// before that one-shot sounds are dropped and loops wait to start. A hidden page is silent.
#pragma once
#include "platform/AudioDevice.h"

namespace buzz {

class WebAudioDevice final : public AudioDevice {
  public:
    WebAudioDevice();
    void AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) override;
    bool HasClip(std::string_view clipId) const override;
    void Play(int voice, std::string_view clipId, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Vibrate() override;
};

} // namespace buzz
