/*
 * Deactivates the cross, then a sequence run by this script activates it again after the wait.
 */
#include "presentation/PanelCrossButtonScript.h"

#include "platform/Assert.h"
#include "platform/SceneObject.h"

namespace buzz {

void PanelCrossButtonScript::CrossButtonActiveFunction(Ref<SceneObject> CrossButton) {
    BUZZ_ASSERT(CrossButton, "a panel's closing cross was wired to nothing");
    if (!CrossButton) return;
    CrossButton->SetActive(false);
    StartSequence(TimeDelay(CrossButton));
}

Sequence PanelCrossButtonScript::TimeDelay(Ref<SceneObject> CrossButton) {
    co_await Wait(1.5);
    // Checked again, as the cross may have gone during the wait.
    if (CrossButton) CrossButton->SetActive(true);
}

} // namespace buzz
