/*
 * Keeps one object of a list shown at a time, stepping forward on request and wrapping round at
 * the end.
 */
#include "apiary/EnvBGChangeScript.h"

namespace buzz {

namespace {
void SetShown(const std::vector<Ref<SceneObject>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) list[index]->SetActive(shown);
}
} // namespace

void EnvBGChangeScript::OnStart() {
    SetShown(EnvBG, i, true);
}

void EnvBGChangeScript::EnvChangeFunction() {
    if (EnvBG.empty()) return;
    SetShown(EnvBG, i, false);
    // With three entries i runs 0, 1, 2, 0.
    i = i < static_cast<int>(EnvBG.size()) - 1 ? i + 1 : 0;
    SetShown(EnvBG, i, true);
}

} // namespace buzz
