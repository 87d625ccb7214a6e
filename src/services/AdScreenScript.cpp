/*
 * Brings the screen into line with the network each frame: Refresh asks which ad is up, then sets
 * the pause, the text and the buttons, keeping no copy of the ad. Pause and Resume are guarded by
 * paused_, so the repeated calls save and restore the time scale once per ad.
 */
#include "services/AdScreenScript.h"

#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/LocalAdNetwork.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

#include <cmath>

namespace buzz {

LocalAdNetwork* LocalAds() {
    Application* app = Application::Current();
    return app ? dynamic_cast<LocalAdNetwork*>(&app->Ads()) : nullptr;
}

void AdScreenScript::CloseFunction() {
    LocalAdNetwork* network = LocalAds();
    if (!network || !network->CanClose()) return;
    Resume();
    network->Close();
    Refresh();
}

void AdScreenScript::Refresh() {
    BUZZ_ASSERT(screen && countdown && closeButton && skipButton, "the ad screen is not wired");
    const LocalAdNetwork* network = LocalAds();
    const AdOnScreen* ad = network ? network->OnScreen() : nullptr;
    if (!ad) {
        Resume();
        screen->SetActive(false);
        return;
    }
    Pause();
    screen->SetActive(true);
    const double left = network->SecondsLeft();
    const bool rewarded = ad->format == AdFormat::Rewarded;
    // Rounded up, so 4.2 seconds left reads 5 and the number does not reach 0 while the close
    // button is still hidden.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    if (left > 0.0)
        countdown->text = (rewarded ? "Reward in " : "Close in ") + seconds;
    else
        countdown->text = rewarded ? "Reward earned!" : "Thanks for watching";
    closeButton->SetActive(left <= 0.0);
    skipButton->SetActive(rewarded && left > 0.0);
}

void AdScreenScript::Pause() {
    // A second pass would save the 0 set below as scaleBefore_, and Resume would then leave the
    // game stopped.
    if (paused_) return;
    World& world = GetWorld();
    scaleBefore_ = world.timeScale;
    world.timeScale = 0.0f;
    paused_ = true;
}

void AdScreenScript::Resume() {
    if (!paused_) return;
    GetWorld().timeScale = scaleBefore_;
    paused_ = false;
}

} // namespace buzz
