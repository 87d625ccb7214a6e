/*
 * Plays the game's sound by letting SDL pull samples from a mixer. The game's calls change the
 * mixer under SDL's device lock, while SDL asks for samples through Fill on its own thread. Open
 * picks the output, and an event watch pauses it while the window is hidden or minimised. The
 * object's address is held by both the callback and the watch, so the destructor must end both
 * before the mixer goes.
 */
#include "SdlAudioDevice.h"

#include "platform/Log.h"

#include <string>

namespace buzz {

namespace {
/// Holds SDL's device lock for one call from the game.
class DeviceLock {
  public:
    // The callback cannot run while this is held, so the mixer never changes in the middle of a
    // mix. Hold it briefly, since the sound waits for it.
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};
} // namespace

// Falls back step by step and ends with a silent device, so the caller never gets null. The reason
// logged last is that of the last attempt.
std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
    std::string problem;
    if (std::unique_ptr<AudioDevice> device = OpenDriver(problem)) return device;
    // A machine without a sound card (a build server under Xvfb) still plays through SDL,
    // into its dummy driver, unless the player named a driver of their own.
    if (!SDL_getenv("SDL_AUDIODRIVER")) {
        Log::Info("No sound card (" + problem + "); playing into SDL's dummy driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (std::unique_ptr<AudioDevice> device = OpenDriver(problem)) return device;
    }
    Log::Warning("No sound output (" + problem + "); the game plays silently");
    return std::make_unique<SilentAudioDevice>();
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenDriver(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    // The mixer is made before the device runs; the callback finds it through userdata.
    auto device = std::make_unique<SdlAudioDevice>(OpenToken{}, wanted.freq);
    // Stays valid after the return, since moving the unique_ptr leaves the object where it is.
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // The last 0 allows no change of format: SDL converts for the hardware, and the callback still
    // gets mono floats at the mixer's rate.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device->device_ == 0) {
        problem = SDL_GetError();
        // With device_ at 0 the destructor does nothing, so the subsystem started above is shut
        // down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const char* name = SDL_GetNumAudioDevices(0) > 0 ? SDL_GetAudioDeviceName(0, 0) : nullptr;
    Log::Info(std::string("Sound output: SDL driver \"") + (driver ? driver : "?") + "\", device \"" +
              (name ? name : "default") + "\", " + std::to_string(got.freq) + " Hz");
    SDL_AddEventWatch(&SdlAudioDevice::WatchWindow, device.get());
    // SDL opens devices paused, so no callback comes before this call.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    // The watch goes first, so no window event reaches a closed device. Closing then ends the
    // callback while mixer_ still exists.
    SDL_DelEventWatch(&SdlAudioDevice::WatchWindow, this);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL already holds the device lock around this call, so none is taken here. A buffer of 4096
// bytes is 1024 mono samples.
void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<SdlAudioDevice*>(self)->mixer_.Mix(out, static_cast<size_t>(bytes) / sizeof(float));
}

// SDL calls a watch when the event is queued, before the game polls it, and ignores the result.
int SdlAudioDevice::WatchWindow(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    const SDL_AudioDeviceID device = static_cast<SdlAudioDevice*>(self)->device_;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SDL_PauseAudioDevice(device, 1);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        SDL_PauseAudioDevice(device, 0);
        break;
    default:
        break;
    }
    return 0;
}

bool SdlAudioDevice::Paused() const {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED;
}

void SdlAudioDevice::AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) {
    DeviceLock lock(device_);
    mixer_.AddClip(clipId, samples, sampleRate);
}

bool SdlAudioDevice::HasClip(std::string_view clipId) const {
    DeviceLock lock(device_);
    return mixer_.HasClip(clipId);
}

void SdlAudioDevice::Play(int voice, std::string_view clipId, float volume, bool loop) {
    DeviceLock lock(device_);
    // A play the mixer refuses is logged and otherwise dropped; the caller is not told.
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
