/*
 * Fills the bar a little each frame in proportion to the frame time, then deactivates the object
 * this script sits on.
 */
#include "boosters/PowerUpButtonFillBarScript.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace buzz {

void PowerUpButtonFillBarScript::FillBarFunction() {
    StartSequence(FillSequence());
}

Sequence PowerUpButtonFillBarScript::FillSequence() {
    if (!FillBar) co_return;
    FillBar->SetFillAmount(0.0f);
    // A bar that goes away also ends the loop, so the button is still hidden.
    while (FillBar && FillBar->FillAmount() < 1.0f) {
        co_await NextFrame();
        if (FillBar) FillBar->SetFillAmount(FillBar->FillAmount() + FillPerSecond * GetWorld().FrameTime());
    }
    Object().SetActive(false);
}

} // namespace buzz
