/*
 * Mixes short clips into a buffer and compares the exact samples. The cases cover volume, the end
 * of a one-shot, looping, summing with a clamp, replacing a clip on a voice, and resampling. Each
 * Mix call moves the voices on, so the calls within a test build on one another.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace buzz {
namespace {

std::vector<float> Mix(AudioMixer& mixer, size_t count) {
    // Filled with a value no mix can give, so a sample left unwritten, or added to instead of
    // overwritten, shows up.
    std::vector<float> out(count, 9.0f);
    mixer.Mix(out.data(), out.size());
    return out;
}

TEST(AudioMixerTest, AOneShotPlaysItsSamplesOnceAndEnds) {
    AudioMixer mixer(8000);
    mixer.AddClip("coin", {0.5f, -0.5f, 0.25f}, 8000);
    ASSERT_TRUE(mixer.Play(1, "coin", 0.5f, false));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.25f, -0.25f}));
    EXPECT_TRUE(mixer.IsPlaying(1));
    // One sample is left, 0.25 at half volume, and the rest of the buffer is silence.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.125f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(AudioMixerTest, LoopsWrapVoicesAddUpAndTheMixStaysInRange) {
    AudioMixer mixer(8000);
    mixer.AddClip("hum", {0.25f, 0.5f}, 8000);
    mixer.AddClip("loud", {1.0f}, 8000);
    mixer.Play(1, "hum", 1.0f, true);
    mixer.Play(2, "loud", 1.0f, false);
    // The first sample sums to 0.25 + 1.0 = 1.25 and is held at 1.0; after that "loud" is over and
    // "hum" alternates alone.
    EXPECT_EQ(Mix(mixer, 5), (std::vector<float>{1.0f, 0.5f, 0.25f, 0.5f, 0.25f}));
    EXPECT_TRUE(mixer.IsPlaying(1));
    EXPECT_FALSE(mixer.IsPlaying(2));
    mixer.Stop(1);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(AudioMixerTest, ANewClipOnAVoiceCutsTheOldOneAndUnknownClipsStopIt) {
    AudioMixer mixer(8000);
    mixer.AddClip("a", std::vector<float>(10, 0.5f), 8000);
    mixer.AddClip("b", std::vector<float>(10, -0.25f), 8000);
    mixer.Play(1, "a", 1.0f, true);
    Mix(mixer, 3);
    mixer.Play(1, "b", 1.0f, false);
    EXPECT_EQ(Mix(mixer, 1), (std::vector<float>{-0.25f}));
    // Clip "b" still has nine samples to go, so it is this failed call that silences the voice.
    EXPECT_FALSE(mixer.Play(1, "missing", 1.0f, true));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(AudioMixerTest, ClipsAreResampledToTheOutputRate) {
    AudioMixer mixer(8000);
    // Four samples at 4 kHz span three steps: seven samples at 8 kHz, halfway ones between.
    mixer.AddClip("tone", {0.0f, 0.5f, 1.0f, 0.5f}, 4000);
    mixer.Play(1, "tone", 1.0f, false);
    EXPECT_EQ(Mix(mixer, 8), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

} // namespace
} // namespace buzz
