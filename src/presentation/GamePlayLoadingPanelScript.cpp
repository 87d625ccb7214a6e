/*
 * Opens the panel with its bar at OpeningFill, then a timed sequence steps the bar and closes the
 * panel; the steps follow the clock, not a measured loading progress.
 */
#include "presentation/GamePlayLoadingPanelScript.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace buzz {

namespace {
void Fill(const Ref<Image>& bar, float amount) {
    if (bar) bar->SetFillAmount(amount);
}
} // namespace

void GamePlayLoadingPanelScript::OnStart() {
    if (LoadingPanel) LoadingPanel->SetActive(true);
    Fill(FillBar, OpeningFill);
    StartSequence(TimeDelay(), "TimeDelay");
}

Sequence GamePlayLoadingPanelScript::TimeDelay() {
    co_await Wait(2.0);
    Fill(FillBar, 0.6f);
    co_await Wait(2.0);
    Fill(FillBar, 0.8f);
    co_await Wait(2.0);
    Fill(FillBar, 1.0f);
    // Keeps the full bar in view for a second.
    co_await Wait(1.0);
    if (LoadingPanel) LoadingPanel->SetActive(false);
}

} // namespace buzz
