/*
 * Waits three seconds after start, then looks up the current mode's entry once and hands its
 * materials to the renderers and its colour to the rollers' material.
 */
#include "apiary/EnvColorChangeScript.h"

#include "apiary/ProcessManager.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/ShapeRenderer.h"

#include <string>

namespace buzz {

namespace {
// A missing renderer or an unset material is passed over, so the object keeps the look it had.
void Give(const Ref<ShapeRenderer>& renderer, const std::shared_ptr<Material>& material) {
    if (renderer && material) renderer->SetMaterial(material);
}
} // namespace

void EnvColorChangeScript::OnStart() {
    StartSequence(EnvColorTimeDelay(), "EnvColorTimeDelay");
}

Sequence EnvColorChangeScript::EnvColorTimeDelay() {
    co_await Wait(3.0);
    // Read after the wait, so a mode set during those three seconds still counts.
    const int mode = ProcessManager::CurrentMode;
    if (mode < 0 || mode >= static_cast<int>(envcolor.size())) {
        Log::Warning("No surroundings look for mode " + std::to_string(mode));
        co_return;
    }
    const EnvColor& look = envcolor[mode];
    BUZZ_ASSERT(BG_Rend && Hanger_Rend && RollerMaterial,
                "the surroundings were built without the backdrop, the beam or the rollers");
    // A side with fewer than two plants has no stand to colour.
    Give(BG_Rend, look.BackgroundMaterial);
    Give(Hanger_Rend, look.HangerMaterial);
    Give(PlantStand1_Rend, look.PlantStandMaterial);
    Give(PlantStand2_Rend, look.PlantStandMaterial);
    // Colours the shared material itself, so the rollers using it change together.
    if (RollerMaterial) RollerMaterial->SetColor(Material::MainColor, look.RollerColor);
}

} // namespace buzz
