/*
 * OnStart prepares the currency data, the saved progress and the current mode, then starts a
 * sequence that loads the game scene and moves the bar until the load is done.
 */
#include "presentation/LoadingSceneScript.h"

#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/Assert.h"
#include "platform/Image.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

void LoadingSceneScript::OnStart() {
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    ProcessManager::CurrentMode = Preferences::Instance().ModeSave();
    StartSequence(LoadScene(), "LoadScene");
}

Sequence LoadingSceneScript::LoadScene() {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = GetWorld().LoadSceneInBackground("GamePlay");
    // Holds the new scene back until the loop sees progress reach 0.9.
    load->allowActivation = false;
    BUZZ_ASSERT(FillBar, "the loading scene was built without its bar");
    // The bar shows ten times the progress, so it reaches its cap of 0.5 at progress 0.05 and
    // waits there.
    while (!load->isDone) {
        // The bar stops at one half; the game scene's own panel fills the rest.
        if (FillBar) FillBar->SetFillAmount(std::min(load->progress * 100.0f / 10.0f, 0.5f));
        if (load->progress >= 0.9f) load->allowActivation = true;
        co_await NextFrame();
    }
}

} // namespace buzz
