/*
 * Draws a random button after every wait of timeDelayValue seconds and, if enough bees are stored,
 * shows it and starts its bar. The loop has no end of its own.
 */
#include "boosters/PowerUpButtonsScript.h"

#include "boosters/PowerUpButtonFillBarScript.h"
#include "money/Preferences.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"

namespace buzz {

void PowerUpButtonsScript::OnStart() {
    StartSequence(DrawLoop(), "DrawLoop");
}

Sequence PowerUpButtonsScript::DrawLoop() {
    while (true) {
        co_await Wait(timeDelayValue);
        // Tested after the wait, so an empty list cannot spin the loop without pausing.
        if (powerupButton.empty()) continue;
        // A stream of their own, so the draws never shift the apiary's.
        value = Application::Current()
                    ->Stream(RandomStream::PowerUps)
                    .Range(0, static_cast<int>(powerupButton.size()));
        const PowerUpButtonPropert& drawn = powerupButton[value];
        // A refused draw is not repeated; the next comes after another full wait.
        if (!drawn.ButtonObj || Preferences::Instance().BeeCount() < drawn.BeeCountValue) continue;
        drawn.ButtonObj->SetActive(true);
        if (auto* bar = drawn.ButtonObj->Get<PowerUpButtonFillBarScript>()) bar->FillBarFunction();
    }
}

} // namespace buzz
