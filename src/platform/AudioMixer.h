// Mixes the voices of a sound output into one mono stream at the output's rate. Clips
// are resampled once when added; a voice plays one clip at a time (a new clip on a voice
// cuts off the old one) and a one-shot voice ends with its clip. Holds no lock: the port
// that pulls samples on another thread guards it.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class AudioMixer {
  public:
    explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

    /// Keeps a clip (mono, -1..1 at `sampleRate` Hz) under `clipId`, replacing one of that id.
    void AddClip(std::string_view clipId, const std::vector<float>& samples, int sampleRate);
    bool HasClip(std::string_view clipId) const { return clips_.find(clipId) != clips_.end(); }
    /// False when no clip of that id was added.
    bool Play(int voice, std::string_view clipId, float volume, bool loop);
    void Stop(int voice) { voices_.erase(voice); }
    bool IsPlaying(int voice) const { return voices_.count(voice) != 0; }

    /// Writes the next `count` samples of the mix, each clamped to -1..1.
    void Mix(float* out, size_t count);

  private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        // Shared, so a clip replaced while it plays stays alive until its voice ends.
        Samples clip;
        size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
    };

    int outputRate_;
    std::map<std::string, Samples, std::less<>> clips_;
    std::map<int, Voice> voices_;
};

} // namespace buzz
