/*
 * Each activation starts a new countdown that ends by switching the object off.
 */
#include "presentation/CoinObjectDestroyScript.h"

#include "platform/SceneObject.h"

namespace buzz {

void CoinObjectDestroyScript::OnActivate() {
    StartSequence(TimeDelay(), "TimeDelay");
}

Sequence CoinObjectDestroyScript::TimeDelay() {
    co_await Wait(lifeSeconds);
    Object().SetActive(false);
}

} // namespace buzz
