/*
 * Late in each frame, copies the marker's height, as a share of fullHeight, into the material's
 * fill amount.
 */
#include "presentation/HiveHoneyLook.h"

#include "platform/Assert.h"
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/SceneObject.h"

#include <algorithm>

namespace buzz {

void HiveHoneyLook::OnLateFrame() {
    BUZZ_ASSERT(look && honey, "a hive was built without its honey or its look");
    if (!look) return;
    const bool shown = honey && honey->ActiveSelf();
    // A height of 0.4 with fullHeight 0.8 gives 0.5; the 1e-3 floor prevents a division by zero.
    const float level = shown ? honey->transform.LocalScale().y / std::max(fullHeight, 1e-3f) : 0.0f;
    look->SetFloat(MaterialProperty::IdOf(MaterialProperty::FillAmount), std::clamp(level, 0.0f, 1.0f));
}

} // namespace buzz
