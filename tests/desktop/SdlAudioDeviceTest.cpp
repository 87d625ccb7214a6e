/*
 * Opens the SDL audio device under a driver chosen through the environment and checks what each
 * voice reports afterwards. An unusable driver must give a silent device with the same interface,
 * so callers need no special case. In each test the driver choice is declared first and therefore
 * outlives the device.
 */
#include "app/desktop/SdlAudioDevice.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace buzz {
namespace {

/// Picks SDL's audio driver for one test.
class AudioDriver {
  public:
    // SDL reads this variable when its audio starts, so it must be set before Open.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioDeviceTest, NoSoundOutputGivesASilentDeviceAndAWarning) {
    AudioDriver driver("no-such-driver");
    LogCapture capture;
    std::unique_ptr<AudioDevice> audio = SdlAudioDevice::Open();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(audio.get()), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // The game goes on as with sound.
    audio->AddClip("music", std::vector<float>(100, 0.1f), 22050);
    audio->Play(1, "music", 0.5f, true);
    audio->Play(2, "coin", 1.0f, false);
    EXPECT_TRUE(audio->IsPlaying(1));
    // Without output a looping clip counts as playing until it is stopped, while a single play
    // does not hold its voice.
    EXPECT_FALSE(audio->IsPlaying(2));
    audio->Stop(1);
    EXPECT_FALSE(audio->IsPlaying(1));
}

TEST(SdlAudioDeviceTest, ARealDevicePlaysKnownClipsOnTheirVoices) {
    // SDL's dummy driver: a device that consumes samples without a sound card.
    AudioDriver driver("dummy");
    LogCapture capture;
    std::unique_ptr<AudioDevice> audio = SdlAudioDevice::Open();
    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(audio.get()), nullptr) << "SDL has no dummy audio driver";
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    audio->AddClip("music", std::vector<float>(1000, 0.1f), 22050);
    audio->Play(3, "music", 0.5f, true);
    EXPECT_TRUE(audio->IsPlaying(3));
    audio->Play(4, "unknown", 1.0f, true);
    // An unknown clip leaves its voice free even when asked to loop, and costs one warning.
    EXPECT_FALSE(audio->IsPlaying(4));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    audio->Stop(3);
    EXPECT_FALSE(audio->IsPlaying(3));
}

TEST(SdlAudioDeviceTest, TheLogNamesTheOpenedDeviceAndAMinimisedWindowPausesIt) {
    AudioDriver driver("dummy");
    LogCapture capture;
    std::unique_ptr<AudioDevice> audio = SdlAudioDevice::Open();
    auto* device = dynamic_cast<SdlAudioDevice*>(audio.get());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Sound output: SDL driver \"dummy\"")) << "no line names it";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The event is flushed unread, so the device has to react during the push, as SDL's event
    // watchers do. The flush keeps the queue empty for the next call.
    const auto windowEvent = [](SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
        SDL_FlushEvent(SDL_WINDOWEVENT);
    };
    EXPECT_FALSE(device->Paused());
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(device->Paused());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(device->Paused());
    // The device is released while the event subsystem is still running.
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
} // namespace buzz
