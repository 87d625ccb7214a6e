// Sound through SDL's audio device: the mixer runs on SDL's audio thread, the game's calls
// take the device lock. The output pauses while the window is minimised or hidden. A
// machine with no sound output gets a silent device instead.
#pragma once
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace buzz {

class SdlAudioDevice final : public AudioDevice {
    struct OpenToken {
        explicit OpenToken() = default;
    };

  public:
    /// The SDL device, or (after logging why) a silent one when none can be opened.
    static std::unique_ptr<AudioDevice> Open();
    /// Only through Open.
    SdlAudioDevice(OpenToken, int rate) : mixer_(rate) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) override;
    bool HasClip(std::string_view clipId) const override;
    void Play(int voice, std::string_view clipId, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    /// A computer does not vibrate.
    void Vibrate() override {}
    /// Whether the output is held, as while the window is minimised.
    bool Paused() const;

  private:
    /// The device of the driver SDL picks; null with `problem` set when it has none.
    static std::unique_ptr<AudioDevice> OpenDriver(std::string& problem);
    static void Fill(void* self, Uint8* stream, int bytes);
    /// Pauses the output while a window is minimised or hidden and resumes it after.
    static int WatchWindow(void* self, SDL_Event* event);

    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_;
};

} // namespace buzz
