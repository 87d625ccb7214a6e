#include "platform/AudioDevice.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(AudioDeviceTest, RecorderKeepsWhatWasPlayed) {
    RecordingAudioDevice audio;
    audio.AddClip("coin", std::vector<float>(10, 0.5f), 44100);
    EXPECT_TRUE(audio.HasClip("coin"));
    audio.Play(1, "music", 0.8f, true);
    audio.Play(2, "coin", 1.0f, false);
    audio.Play(2, "coin", 1.0f, false);
    audio.Vibrate();
    audio.Stop(1);
    EXPECT_FALSE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(2));
    EXPECT_EQ(audio.PlayCount("coin"), 2);
    EXPECT_EQ(audio.VibrationCount(), 1);
    ASSERT_EQ(audio.Entries().size(), 5u);
    EXPECT_TRUE(audio.Entries()[0].loop);
    EXPECT_FLOAT_EQ(audio.Entries()[0].volume, 0.8f);
}

} // namespace
} // namespace buzz
