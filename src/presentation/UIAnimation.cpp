#include "presentation/UIAnimation.h"

#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/Material.h"
#include "platform/ReducedMotion.h"
#include "platform/SceneObject.h"

namespace buzz {
namespace {

/// Where every sweep starts, whatever `offsetPlus` was set to.
constexpr float SweepStart = 0.7f;

} // namespace

void UIAnimation::OnStart() {
    BUZZ_ASSERT(material, "a shine was set up without its material");
    ButtonDisableCheck = true;
    started_ = true;
    StartSequence(TimeDelay());
}

// Deactivation ended the sweeps; without a new start the shine would stay still for good.
void UIAnimation::OnActivate() {
    if (!started_) return;
    ButtonDisableCheck = true;
    StartSequence(TimeDelay());
}

Sequence UIAnimation::TimeDelay() {
    for (;;) {
        offsetPlus = SweepStart;
        if (ReducedMotion::IsOn()) {
            Still();
        } else {
            if (stilled_ && EffectImage) EffectImage->SetActive(true);
            stilled_ = false;
            if (button) {
                ButtonDisableCheck = button->interactable;
                if (EffectImage) EffectImage->SetActive(button->interactable);
            }
            while (offsetPlus >= offsetMinus) {
                co_await Wait(0.05);
                if (ReducedMotion::IsOn()) {
                    Still();
                    break;
                }
                offsetPlus -= 0.1f;
                if (ButtonDisableCheck && material)
                    material->SetTextureOffset(Material::MainTextureId, {offsetPlus, 0.0f});
            }
        }
        co_await Wait(DelayTime);
    }
}

// The band is also put back where a sweep starts, so it does not show mid-way for a step
// when the shine comes back.
void UIAnimation::Still() {
    if (stilled_ || !EffectImage) return;
    stilled_ = EffectImage->ActiveSelf();
    EffectImage->SetActive(false);
    if (stilled_ && material) material->SetTextureOffset(Material::MainTextureId, {SweepStart, 0.0f});
}

} // namespace buzz
