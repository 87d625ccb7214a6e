/*
 * Plays a source's clip on its own voice number, taken from a counter at construction. The audio
 * device is looked up on each call, so without a current application Play() and Stop() do nothing
 * and IsPlaying() is false.
 */
#include "platform/SoundSource.h"

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/StaticReset.h"

namespace buzz {

namespace {

// Each source has a voice of its own for the whole application.
int nextVoice = 0;
const StaticReset resetVoices{[] { nextVoice = 0; }};

AudioDevice* Device() {
    Application* app = Application::Current();
    return app ? &app->Audio() : nullptr;
}

} // namespace

SoundSource::SoundSource() : voice_(nextVoice++) {}

void SoundSource::Play() {
    AudioDevice* device = Device();
    if (!device || clip.empty()) return;
    device->Play(voice_, clip, volume, loop);
}

void SoundSource::Stop() {
    if (AudioDevice* device = Device(); device && device->IsPlaying(voice_)) device->Stop(voice_);
}

bool SoundSource::IsPlaying() const {
    AudioDevice* device = Device();
    return device && device->IsPlaying(voice_);
}

// Nothing else here would end a looping clip when its source goes.
void SoundSource::OnRemove() {
    Stop();
}

} // namespace buzz
