/*
 * Runs the tutorial as a chain of sequences. Showing a step starts its typing, the step's button
 * stops the typing and starts the pause, and the pause either shows the next step or stores the
 * tutorial as played.
 */
#include "presentation/TutorialScript.h"

#include "platform/Application.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace buzz {

namespace {

// Bytes of the letter starting at `at`: a UTF-8 lead byte and its continuation bytes.
size_t LetterLength(const std::string& text, size_t at) {
    size_t end = at + 1;
    // Continuation bytes have the form 10xxxxxx, so "é" (C3 A9) counts as 2 bytes and is never
    // shown half typed.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

void SetText(const Ref<TextLabel>& label, std::string_view text) {
    if (label) label->text = text;
}

} // namespace

bool TutorialScript::Played(const PreferenceStore& store) {
    return store.GetInt(PlayedKey, 0) != 0;
}

bool TutorialScript::Showing() const {
    return TutorialPanel && TutorialPanel->ActiveSelf();
}

void TutorialScript::OnStart() {
    // An empty step list ends here too, which keeps ShowStep from indexing an empty vector.
    if (Played(Application::Current()->Preferences()) || Tutorial.empty()) {
        if (TutorialPanel) TutorialPanel->SetActive(false);
        return;
    }
    if (TutorialPanel) TutorialPanel->SetActive(true);
    ShowStep();
}

void TutorialScript::ShowStep() {
    if (Tutorial[j]) Tutorial[j]->SetActive(true);
    SetText(StepLabel, std::to_string(j + 1) + " / " + std::to_string(Tutorial.size()));
    i = j;
    StartSequence(PlayText(), "PlayText");
}

Sequence TutorialScript::PlayText() {
    SetText(Description, "");
    while (LoadingPanel && LoadingPanel->ActiveInHierarchy())
        co_await NextFrame();
    // A step without a text of its own leaves the description empty.
    if (i < 0 || i >= static_cast<int>(textArray.size())) co_return;
    const std::string text = textArray[i];
    co_await Wait(BeforeTyping);
    for (size_t at = 0; at < text.size();) {
        const size_t length = LetterLength(text, at);
        if (Description) Description->text.append(text, at, length);
        at += length;
        co_await Wait(LetterSeconds);
    }
}

void TutorialScript::SkipButton() {
    // During the pause the step's panel is already hidden, so a second press returns here instead
    // of starting another pause that would skip a step.
    if (j < 0 || j >= static_cast<int>(Tutorial.size()) || !Tutorial[j] || !Tutorial[j]->ActiveSelf()) return;
    Tutorial[j]->SetActive(false);
    // Stopped before the description is cleared; a sequence still typing would go on adding
    // letters.
    StopSequence("PlayText");
    SetText(Description, "");
    StartSequence(TimeDelay2(), "TimeDelay2");
}

Sequence TutorialScript::TimeDelay2() {
    co_await Wait(BetweenSteps);
    ++j;
    if (j < static_cast<int>(Tutorial.size())) {
        ShowStep();
        co_return;
    }
    if (TutorialPanel) TutorialPanel->SetActive(false);
    // Saved at once: a player who closes the game straight after the last step has seen it.
    PreferenceStore& store = Application::Current()->Preferences();
    store.SetInt(PlayedKey, 1);
    store.Save();
}

} // namespace buzz
