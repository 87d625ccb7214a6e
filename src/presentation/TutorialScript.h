// The first-time tutorial in the game scene: a holder over the scene with one step panel
// shown at a time, each left by its own button, and a description into which the step's
// text is typed letter by letter. Each step types its own text, starting over when the
// step shows, and the first only once the scene's loading panel has gone, so no letter is
// typed unseen. Once the last step is left the tutorial is stored as played
// ("FirstTimePutorialPlay" 1) and never shows again; a scene started before that shows it
// from its first step.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class PreferenceStore;
class TextLabel;

class TutorialScript : public Behaviour {
  public:
    /// 0 or missing: not played through; anything else: played.
    static constexpr std::string_view PlayedKey = "FirstTimePutorialPlay";
    /// Seconds between two typed letters, and before a step's first one.
    static constexpr double LetterSeconds = 0.05;
    static constexpr double BeforeTyping = 1.0;
    /// Seconds of nothing between leaving a step and the next one showing.
    static constexpr double BetweenSteps = 2.0;

    /// The step panels, in the order they are shown.
    std::vector<Ref<SceneObject>> Tutorial;
    /// The holder, visible while the tutorial runs.
    Ref<SceneObject> TutorialPanel;
    /// One text per step, typed into `Description` while its step shows.
    std::vector<std::string> textArray;
    Ref<TextLabel> Description;
    /// Says which step shows, of how many ("2 / 4"); stays through the pause after a step.
    Ref<TextLabel> StepLabel;
    /// Index of the step panel shown.
    int j = 0;
    /// Index of the text being typed: the step's own.
    int i = 0;
    /// The panel that covers the scene's first seconds; typing waits until it has gone.
    Ref<SceneObject> LoadingPanel;

    /// Types text `i` into the description.
    Sequence PlayText();
    /// The step's button: leaves the step shown.
    void SkipButton();
    /// Shows the next step after a pause, or ends the tutorial after the last.
    Sequence TimeDelay2();

    static bool Played(const PreferenceStore& store);
    /// Whether the holder shows.
    bool Showing() const;

  protected:
    void OnStart() override;

  private:
    void ShowStep();
};

} // namespace buzz
