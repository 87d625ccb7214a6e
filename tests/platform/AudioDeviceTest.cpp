/*
 * Checks the audio device that records calls in place of making sound: which voices are playing,
 * how often a clip was started, and which clips were started since the last report. The second
 * test then overfills the record to see that the report survives trimming.
 */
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
    // Three plays, one vibration and one stop: each call leaves an entry.
    ASSERT_EQ(audio.Entries().size(), 5u);
    EXPECT_TRUE(audio.Entries()[0].loop);
    EXPECT_FLOAT_EQ(audio.Entries()[0].volume, 0.8f);
}

TEST(AudioDeviceTest, RecorderReportsTheClipsStartedSinceTheLastReportEvenWhenTrimmed) {
    RecordingAudioDevice audio;
    audio.Play(1, "tune", 0.3f, true);
    audio.Stop(1);
    audio.Vibrate();
    audio.Play(2, "tap", 1.0f, false);
    // The stop and the vibration are entries too, but only clip starts belong in the report.
    EXPECT_EQ(audio.StartedSinceReport(), (std::vector<std::string>{"tune", "tap"}));
    audio.MarkReported();
    EXPECT_TRUE(audio.StartedSinceReport().empty());
    // A long run keeps only the newest entries; the report still starts where it left off.
    for (size_t i = 0; i < RecordingAudioDevice::MaxEntries; ++i)
        audio.Play(2, "drop", 1.0f, false);
    audio.Play(2, "collect", 1.0f, false);
    EXPECT_LE(audio.Entries().size(), RecordingAudioDevice::MaxEntries);
    const std::vector<std::string> started = audio.StartedSinceReport();
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), "collect");
    // More than MaxEntries plays followed the report, so everything from before it has been
    // trimmed and each entry left is a new start.
    EXPECT_EQ(started.size(), audio.Entries().size());
}

} // namespace
} // namespace buzz
