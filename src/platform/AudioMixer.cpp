/*
 * Turns stored clips into one stream. AddClip converts a clip to the output rate, Play ties a
 * voice to it at position 0, and Mix adds each voice's samples to the buffer and moves its
 * position on, so the next call continues where this one ended. A voice counts as playing for as
 * long as it is in voices_.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {
std::vector<float> Resample(const std::vector<float>& samples, int from, int to) {
    if (from == to || from <= 0 || to <= 0 || samples.size() < 2) return samples;
    const double step = static_cast<double>(from) / to;
    // The last output sample must not pass the last input one: 5 samples from 22050 to 44100 Hz
    // give a step of 0.5 and floor(4 / 0.5) + 1 = 9 samples.
    const auto count = static_cast<size_t>(std::floor((samples.size() - 1) / step)) + 1;
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        // Linear interpolation: the clips are short generated tones, not music.
        const double at = static_cast<double>(i) * step;
        // The cap keeps left + 1 in range: at position 4 of 5 samples, left is 3 and t is 1.
        const auto left = std::min(static_cast<size_t>(at), samples.size() - 2);
        const auto t = static_cast<float>(at - static_cast<double>(left));
        out[i] = samples[left] + (samples[left + 1] - samples[left]) * t;
    }
    return out;
}
} // namespace

void AudioMixer::AddClip(std::string_view clipId, const std::vector<float>& samples, int sampleRate) {
    clips_.insert_or_assign(std::string(clipId), std::make_shared<const std::vector<float>>(
                                                     Resample(samples, sampleRate, outputRate_)));
}

bool AudioMixer::Play(int voice, std::string_view clipId, float volume, bool loop) {
    const auto found = clips_.find(clipId);
    // A looping empty clip would keep Mix in its loop forever, as no run would advance it. A
    // refused Play still ends what the voice was playing.
    if (found == clips_.end() || found->second->empty()) {
        voices_.erase(voice);
        return false;
    }
    voices_.insert_or_assign(voice, Voice{found->second, 0, std::clamp(volume, 0.0f, 1.0f), loop});
    return true;
}

void AudioMixer::Mix(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const std::vector<float>& clip = *voice.clip;
        size_t i = 0;
        while (i < count) {
            // A run ends at the buffer's or the clip's end: a looping clip of 10 samples at
            // position 4 fills 20 samples in runs of 6, 10 and 4.
            const size_t run = std::min(count - i, clip.size() - voice.position);
            for (size_t k = 0; k < run; ++k)
                out[i + k] += clip[voice.position + k] * voice.volume;
            i += run;
            voice.position += run;
            if (voice.position < clip.size()) continue;
            if (!voice.loop) break;
            voice.position = 0;
        }
        if (!voice.loop && voice.position >= clip.size())
            it = voices_.erase(it);
        else
            ++it;
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace buzz
