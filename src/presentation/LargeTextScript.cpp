/*
 * Turns the stored switch into a text scale and hands it to the scene's canvases; a changed
 * setting reaches them when Apply runs again.
 */
#include "presentation/LargeTextScript.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"

namespace buzz {

bool LargeTextScript::IsOn(const PreferenceStore& store) {
    // Any stored value other than 1 counts as off.
    return store.GetInt(Key, 0) == 1;
}

float LargeTextScript::TextScale(const PreferenceStore& store) {
    return IsOn(store) ? Scale : 1.0f;
}

void LargeTextScript::Apply() {
    const float scale = TextScale(Application::Current()->Preferences());
    for (Canvas* canvas : Object().GetWorld().FindComponents<Canvas>(true))
        canvas->SetTextScale(scale);
}

} // namespace buzz
