/*
 * Waits in a sequence, so frames keep running until the scene change is requested.
 */
#include "presentation/CLoadingSAcript.h"

#include "platform/World.h"

namespace buzz {

void CLoadingSAcript::OnStart() {
    StartSequence(TimeDelay(), "TimeDelay");
}

Sequence CLoadingSAcript::TimeDelay() {
    co_await Wait(2.0);
    GetWorld().LoadScene("GamePlay");
}

} // namespace buzz
