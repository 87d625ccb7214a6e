// The device's sound output and vibration. A sound source plays through one voice:
// a new clip on a voice cuts off what it played. Desktop plays through SDL, the web
// through Web Audio; tests and the sim use RecordingAudioDevice, which plays nothing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Makes a clip's samples known under `clipId` (mono, -1..1 at `sampleRate` Hz).
    virtual void AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) = 0;
    /// Whether a clip of that id was added, so a caller can make its samples only once.
    virtual bool HasClip(std::string_view clipId) const = 0;
    /// Starts `clipId` on `voice` at `volume` (0..1), looping when `loop` is set.
    virtual void Play(int voice, std::string_view clipId, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    /// One short device vibration.
    virtual void Vibrate() = 0;
    /// Whether its clips reach anyone's ears; one that plays nothing needs only their ids.
    virtual bool Audible() const { return true; }
};

/// Plays nothing, for a device with no sound output. It has no clock, so a one-shot is
/// over at once and a looping voice plays until stopped.
class SilentAudioDevice final : public AudioDevice {
  public:
    void AddClip(std::string_view clipId, std::vector<float>, int) override;
    bool HasClip(std::string_view clipId) const override;
    void Play(int voice, std::string_view clipId, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Vibrate() override {}
    bool Audible() const override { return false; }

  private:
    std::vector<int> looping_;
    std::vector<std::string> clips_;
};

/// Keeps a list of everything asked of it, its newest MaxEntries at most (a long run
/// clicks for hours). It has no clock, so a voice counts as playing from Play until Stop.
class RecordingAudioDevice final : public AudioDevice {
  public:
    static constexpr size_t MaxEntries = 4096;
    enum class Action { Play, Stop, Vibrate };
    struct Entry {
        Action action;
        int voice = 0;
        std::string clipId;
        float volume = 0.0f;
        bool loop = false;
    };

    void AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) override;
    bool HasClip(std::string_view clipId) const override;
    void Play(int voice, std::string_view clipId, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Vibrate() override;
    bool Audible() const override { return false; }

    const std::vector<Entry>& Entries() const { return entries_; }
    /// Number of Play entries of `clipId`.
    int PlayCount(std::string_view clipId) const;
    int VibrationCount() const;
    /// The clips started since the last MarkReported, in order.
    std::vector<std::string> StartedSinceReport() const;
    void MarkReported() { reported_ = entries_.size(); }
    void Clear() {
        entries_.clear();
        reported_ = 0;
    }

  private:
    void Record(Entry entry);

    std::vector<Entry> entries_;
    size_t reported_ = 0;
    std::vector<int> playing_;
    std::vector<std::string> clips_;
};

} // namespace buzz
