#include "SdlAudioDevice.h"

#include "platform/Log.h"

#include <string>

namespace buzz {

namespace {
/// Holds SDL's device lock for one call from the game.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};
} // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound output (") + SDL_GetError() + "); the game plays silently");
        return std::make_unique<SilentAudioDevice>();
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    // The mixer is made before the device runs; the callback finds it through userdata.
    auto device = std::make_unique<SdlAudioDevice>(OpenToken{}, wanted.freq);
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device->device_ == 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioDevice>();
    }
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<SdlAudioDevice*>(self)->mixer_.Mix(out, static_cast<size_t>(bytes) / sizeof(float));
}

void SdlAudioDevice::AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) {
    DeviceLock lock(device_);
    mixer_.AddClip(clipId, samples, sampleRate);
}

void SdlAudioDevice::Play(int voice, std::string_view clipId, float volume, bool loop) {
    DeviceLock lock(device_);
    if (!mixer_.Play(voice, clipId, volume, loop))
        Log::Warning("No sound clip \"" + std::string(clipId) + "\"");
}

void SdlAudioDevice::Stop(int voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    DeviceLock lock(device_);
    return mixer_.IsPlaying(voice);
}

} // namespace buzz
