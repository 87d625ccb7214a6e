#include "apiary/ExtraQueenBee.h"

#include "platform/Log.h"
#include "platform/PathFollower.h"
#include "platform/SceneObject.h"
#include "platform/TapTarget.h"
#include "progression/CurrencyManager.h"

namespace buzz {

void ExtraQueenBee::OnStart() {
    StartSequence(TimeDelay(), "TimeDelay");
}

Sequence ExtraQueenBee::TimeDelay() {
    for (;;) {
        co_await Wait(TimeRequired);
        // Each launch starts the route again, tapped or still flying.
        if (ExtraBeeBody) ExtraBeeBody->SetActive(true);
        if (beecollider) beecollider->enabled = true;
        if (pathFollower) pathFollower->Start();
        ++flights_;
    }
}

void ExtraQueenBee::OnFrame() {
    // At the route's end the bee flies off out of reach until its next launch.
    if (Flying() && (!pathFollower || !pathFollower->IsMoving())) Hide();
}

bool ExtraQueenBee::Flying() const {
    return ExtraBeeBody && ExtraBeeBody->ActiveSelf() && beecollider && beecollider->enabled;
}

void ExtraQueenBee::Tapped() {
    if (!Flying()) return;
    Hide();
    if (currencymanager)
        currencymanager->ExtraBeeFunction();
    else
        Log::Warning("No upgrade panel in the scene: the extra bee offers nothing");
    if (TopBarBlocker) TopBarBlocker->SetActive(true);
    Log::Info("Click on Extra Bee!................");
}

void ExtraQueenBee::Hide() {
    if (ExtraBeeBody) ExtraBeeBody->SetActive(false);
    if (beecollider) beecollider->enabled = false;
}

} // namespace buzz
