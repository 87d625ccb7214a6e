#include "presentation/JarHoneyLook.h"

#include "platform/Assert.h"
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/SceneObject.h"

#include <cmath>

namespace buzz {

namespace {
constexpr float Near = 0.01f;
constexpr MaterialPropertyId Amount = MaterialProperty::IdOf(MaterialProperty::FillAmount),
                             Empty = MaterialProperty::IdOf(MaterialProperty::FillEmpty),
                             Full = MaterialProperty::IdOf(MaterialProperty::FillFull);
} // namespace

void JarHoneyLook::OnLateFrame() {
    BUZZ_ASSERT(look && filling && fillPlace, "a jar was built without its looks or the filling place");
    if (!look || !filling || !fillPlace) return;
    const float empty = filling->GetFloat(Empty), full = filling->GetFloat(Full);
    const float span = full - empty;
    const float level = std::abs(span) < 1e-6f ? 0.0f : (filling->GetFloat(Amount) - empty) / span;
    const float x = GetTransform().Position().x, fillX = fillPlace->transform.Position().x;
    // Jars only move down the line, except when one is placed back at its start: empty.
    if (x < lastX_ - Near) full_ = false;
    // The level drops all at once only when the current jar is full, and that jar may not
    // have reached the filling place yet (many fast bees while the jars change).
    if (x > fillX + Near || level < lastLevel_ - 0.5f) full_ = true;
    lastLevel_ = level;
    lastX_ = x;
    look->SetFloat(Empty, 0.0f);
    look->SetFloat(Full, 1.0f);
    look->SetFloat(Amount, full_ ? 1.0f : level);
}

} // namespace buzz
