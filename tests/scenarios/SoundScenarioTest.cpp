// The game's sound played through the real scenes into the recording device: a fresh
// start has every switch on with the tune and the buzz looping; the settings' switches
// silence the effects (the tune plays on) or the tune alone, show their off icons and are
// still off after a restart; a collected level-up chimes and vibrates; the buttons a
// player taps click; deliveries click
// at most every quarter second; the tune plays on through a mode change without
// starting over, and only one music object is left.
#include "ScenarioFixture.h"

#include "apiary/FillJarScript.h"
#include "harness/GameState.h"
#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "presentation/BackgroundSoundScript.h"
#include "presentation/SoundScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

#include <string>
#include <vector>

namespace buzz {

namespace {

// Plays the game and compares what the recording audio device logged with what the player did. The
// fixture waits until the loading panel is gone; StartedDuring then marks the log, runs an action
// and returns the clips started since, so a check sees only the sounds of its own step. The
// looping tune and buzz are asked on their sources instead, and vibrations are read as a running
// count. The last tests carry the music through a scene change, where it must neither start over
// nor come back once switched off.
const char* const SwitchRow = "UI/SettingsPanel/SoundSwitches/";

class SoundScenarioTest : public ScenarioTest {
  protected:
    /// Into the game scene, once its loading panel has gone and taps reach the interface.
    bool Play(double maxSeconds = 10.0) {
        // Two waits in a row: maxSeconds bounds only the arrival in the scene, and the panel then
        // gets up to ten seconds of its own.
        return EnterGame(maxSeconds) &&
               session->AdvanceUntil([&] { return !Shown("UI/GameLoadingPanel"); }, 10.0);
    }
    // Looks the device up on every call, so the helpers still work after a test has replaced the
    // session. Needs a session that runs on the recording device.
    RecordingAudioDevice& Audio() {
        auto* recorder = dynamic_cast<RecordingAudioDevice*>(&session->App().Audio());
        EXPECT_NE(recorder, nullptr);
        return *recorder;
    }
    /// Clips started while `play` runs, in order.
    std::vector<std::string> StartedDuring(const std::function<void()>& play) {
        // Moves the mark past everything started so far, or the result would also hold clips from
        // before the action.
        Audio().MarkReported();
        play();
        return Audio().StartedSinceReport();
    }
    // An unset reference counts as silent, so callers need no check of their own.
    bool Playing(const Ref<SoundSource>& source) { return source && source->IsPlaying(); }
    SoundSource& Music() {
        EXPECT_NE(BackgroundSoundScript::Instance, nullptr);
        return *BackgroundSoundScript::Instance->BackgroundMusic;
    }
    // Expects the main screen to be in reach. Only the tap on the switch itself is checked for
    // what took it.
    void Flip(const std::string& button) {
        Tap("UI/MainUI/SettingsButton");
        EXPECT_EQ(Tap(SwitchRow + button), SwitchRow + button);
        Tap("UI/SettingsPanel/CloseButton");
    }
    std::string Icon(const std::string& button) { return At(SwitchRow + button)->Get<Image>()->picture; }
    // Grants the experience at once instead of waiting for play to earn it, then collects through
    // both buttons as a player would.
    void CollectLevelUp() {
        EXPLevelScript::Instance->CalculateExpPointFunction(1000);
        Tap("UI/MainUI/TopBar/CollectButton");
        Tap("UI/LevelUpPanel/CollectButton");
    }
};

} // namespace

TEST_F(SoundScenarioTest, AFreshStartHasEverySwitchOnWithTheTuneAndTheBuzzLooping) {
    Start();
    ASSERT_TRUE(Play());
    // The count matters beside IsPlaying, since a tune started twice would be playing too.
    EXPECT_EQ(Audio().PlayCount("Tune"), 1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Playing(SoundScript::instance->AmbientBuzz));
    for (const char* button : {"SoundButton", "MusicButton", "VibrationButton"})
        EXPECT_EQ(Icon(button).substr(Icon(button).size() - 2), "On") << button;
    // Every clip the game can play was made for the output.
    for (const SoundClips& effect : SoundScript::instance->soundClips)
        EXPECT_TRUE(Audio().HasClip(effect.audioClip)) << effect.name;
    for (const char* clip : {"Tune", "Buzz", "Drop"})
        EXPECT_TRUE(Audio().HasClip(clip)) << clip;
}

TEST_F(SoundScenarioTest, ACollectedLevelUpChimesAndVibratesOverTheClickOfItsButton) {
    Start();
    ASSERT_TRUE(Play());
    const std::vector<std::string> heard = StartedDuring([&] { CollectLevelUp(); });
    ASSERT_GE(heard.size(), 2u);
    // Read from the end because the first of the two buttons may click as well: in a list such as
    // Tap, Tap, Collect, only the last two entries belong to the final button.
    EXPECT_EQ(heard.back(), "Collect");
    EXPECT_EQ(heard[heard.size() - 2], "Tap");
    EXPECT_EQ(Audio().VibrationCount(), 1);
}

TEST_F(SoundScenarioTest, EachSwitchSilencesOnlyWhatItNamesAndStaysOffAfterARestart) {
    // The flags say what must still work once the button is switched off; true means still heard,
    // playing or vibrating.
    struct Case {
        const char* button;
        bool effects, music, vibration;
    };
    for (const Case& c : {Case{"SoundButton", false, true, true}, Case{"MusicButton", true, false, true},
                          Case{"VibrationButton", true, true, false}}) {
        SCOPED_TRACE(c.button);
        // Start builds the new session before its assignment destroys the old one. Resetting first
        // keeps the two from living side by side and sharing static instances such as
        // SoundScript::instance.
        session.reset();
        Start();
        ASSERT_TRUE(Play());
        Flip(c.button);
        EXPECT_EQ(Icon(c.button).substr(Icon(c.button).size() - 3), "Off");
        // The same checks run right after the flip and again after the restart that ends the first
        // pass. The second pass makes no restart, so the flip back below acts on the restarted
        // game.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "switched off" : "after a restart");
            const int vibrations = Audio().VibrationCount();
            const std::vector<std::string> heard = StartedDuring([&] {
                CollectLevelUp();
                // Leaves the bees time to deliver, so that a Drop can be expected while the
                // effects are on.
                session->Advance(20.0);
            });
            const bool effectHeard = std::count(heard.begin(), heard.end(), "Collect") > 0;
            EXPECT_EQ(effectHeard, c.effects);
            // Deliveries and the ambient buzz follow the same flag as the chime, as one switch
            // governs all three.
            EXPECT_EQ(std::count(heard.begin(), heard.end(), "Drop") > 0, c.effects);
            EXPECT_EQ(Playing(SoundScript::instance->AmbientBuzz), c.effects);
            EXPECT_EQ(Music().IsPlaying(), c.music);
            EXPECT_EQ(Audio().VibrationCount() > vibrations, c.vibration);
            if (run == 0) {
                ASSERT_TRUE(session->Restart());
                ASSERT_TRUE(Play());
                EXPECT_EQ(Icon(c.button).substr(Icon(c.button).size() - 3), "Off");
            }
        }
        // On again: the silenced part comes back.
        Flip(c.button);
        EXPECT_TRUE(Music().IsPlaying());
        EXPECT_TRUE(Playing(SoundScript::instance->AmbientBuzz));
    }
}

TEST_F(SoundScenarioTest, EveryButtonOfTheMainScreenTheSettingsAndTheApiariesClicks) {
    Start();
    ASSERT_TRUE(Play());
    // Gives paths, not pointers, so that each button is looked up again when its turn comes.
    const auto shownButtons = [&] {
        std::vector<std::string> paths;
        for (Button* button : GetWorld().FindComponents<Button>())
            if (button->interactable) paths.push_back(ObjectPath::Of(button->Object()));
        return paths;
    };
    // Hides the panels directly, so there is no close button to wait for.
    const auto closePanels = [&] {
        for (const std::string& panel : GameState::OpenPanels(GetWorld()))
            At(panel)->SetActive(false);
    };
    std::vector<std::string> buttons = shownButtons();
    Tap("UI/MainUI/SettingsButton");
    // The main screen's buttons were gathered before the window opened; taking only settings paths
    // here keeps them from being listed twice.
    for (const std::string& path : shownButtons())
        if (path.rfind("UI/SettingsPanel/", 0) == 0 && path.find("Reset") == std::string::npos)
            buttons.push_back(path);
    closePanels();
    buttons.push_back("UI/ModeSelectScreen/Content/ModeButton[0]");
    // Last: the sound switch clicks as it switches the sound off.
    const auto sound = std::find(buttons.begin(), buttons.end(), std::string(SwitchRow) + "SoundButton");
    ASSERT_NE(sound, buttons.end());
    // Moves the switch to the end and keeps the order of the rest: A, S, B, C becomes A, B, C, S.
    // The assert above is needed because sound + 1 would otherwise step past the end.
    std::rotate(sound, sound + 1, buttons.end());
    ASSERT_GT(buttons.size(), 10u);
    for (const std::string& path : buttons) {
        SCOPED_TRACE(path);
        // Each round starts with the panels closed, so the button's own screen is opened first.
        // This happens outside StartedDuring, so the opener's click cannot be taken for that of
        // the button under test.
        if (path.rfind("UI/SettingsPanel/", 0) == 0) Tap("UI/MainUI/SettingsButton");
        if (path.rfind("UI/ModeSelectScreen/", 0) == 0) Tap("UI/MainUI/ModesButton");
        // A button that an earlier tap has hidden or removed is passed over, not failed.
        if (!At(path) || !At(path)->ActiveInHierarchy()) continue;
        const std::vector<std::string> heard = StartedDuring([&] { Tap(path); });
        EXPECT_NE(std::find(heard.begin(), heard.end(), "Tap"), heard.end());
        closePanels();
    }
}

TEST_F(SoundScenarioTest, DeliveriesClickAtMostEveryQuarterSecond) {
    Start();
    ASSERT_TRUE(Play());
    // The first bee's own deliveries click.
    ASSERT_TRUE(session->AdvanceUntil([&] { return Audio().PlayCount("Drop") > 0; }, 30.0));
    // Then a drop reaches the jar every fifth frame, twelve a second: every third clicks.
    const std::vector<FillJarScript*> jars = GetWorld().FindComponents<FillJarScript>();
    ASSERT_EQ(jars.size(), 1u);
    // The click just heard could hold back the one expected at frame 0, so its quarter second has
    // to run out first.
    session->Advance(1.0);
    std::vector<int> clicks;
    for (int frame = 0; frame < 90; ++frame) {
        // Counted around the announcement alone, so a delivery the bees make inside StepFrames
        // does not enter the list.
        const int before = Audio().PlayCount("Drop");
        if (frame % 5 == 0) jars.front()->delivered.Announce();
        if (Audio().PlayCount("Drop") > before) clicks.push_back(frame);
        session->StepFrames(1);
    }
    // A quarter second is 15 frames at 60 a second. After the click at 0, the drops at 5 and 10
    // come too early and stay silent, and the one at 15 clicks; the last drop, at 85, is only ten
    // frames after 75.
    EXPECT_EQ(clicks, (std::vector<int>{0, 15, 30, 45, 60, 75}));
}

TEST_F(SoundScenarioTest, TheTunePlaysOnThroughAModeChangeWithoutStartingOver) {
    // Small goals let the first mode finish within the wait for the next-mode panel.
    Start([](GameContent& content) {
        content.modes[0].hiveCount = 2;
        content.modes[0].levelGoal = 1;
    });
    ASSERT_TRUE(Play());
    const SoundSource* music = &Music();
    ASSERT_TRUE(session->AdvanceUntil([&] { return Shown("UI/NextModePanel"); }, 190.0));
    Tap("UI/NextModePanel/NextButton");
    // The old scene has the same name as the new one, so Play could succeed at once on the scene
    // being left. Seeing the loading scene first rules that out.
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(Play(3.0));
    ASSERT_EQ(ProcessManager::CurrentMode, 1);
    EXPECT_EQ(&Music(), music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Audio().PlayCount("Tune"), 1);
    EXPECT_EQ(GetWorld().FindComponents<BackgroundSoundScript>(true).size(), 1u);
}

TEST_F(SoundScenarioTest, MusicSwitchedOffBeforeAModeChangeStaysOffInTheNextScene) {
    Start([](GameContent& content) {
        content.modes[0].hiveCount = 2;
        content.modes[0].levelGoal = 1;
    });
    ASSERT_TRUE(Play());
    ASSERT_TRUE(session->AdvanceUntil([&] { return Shown("UI/NextModePanel"); }, 190.0));
    // Toggled through the script with the next-mode panel already up, so the change comes right
    // before the scene is left.
    SoundScript::instance->MusicFunction();
    Tap("UI/NextModePanel/NextButton");
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(Play(3.0));
    EXPECT_FALSE(Music().IsPlaying());
    // A scene that started the tune and then stopped it would be silent too, but would count 2.
    EXPECT_EQ(Audio().PlayCount("Tune"), 1);
}

} // namespace buzz
