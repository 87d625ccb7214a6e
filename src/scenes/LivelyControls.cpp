/*
 * Adds moving decoration to controls that already exist: a shine with a press animation on a
 * button, or a turning picture behind something. Each function makes the parts, fills in the
 * script that moves them and returns that script for further tuning. The pictures it lays down
 * ignore taps.
 */
#include "scenes/LivelyControls.h"

#include "platform/Animator.h"
#include "platform/ArtNames.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "presentation/RotateObjectScript.h"
#include "presentation/ScaleAnimationScript.h"
#include "presentation/UIAnimation.h"

#include <memory>

namespace buzz {
namespace {

/// The shine's colour: white, faint enough to read the caption through it.
const Color ShineColor(1.0f, 1.0f, 1.0f, 0.35f);

// Reuses an animator the button already has, so flags set on it earlier stay in force.
Animator& AnimatorOf(Button& button) {
    if (Animator* animator = button.Object().Get<Animator>()) return *animator;
    return button.Object().Add<Animator>();
}

} // namespace

// Makes a new overlay and UIAnimation at each call, so call it once for a button.
UIAnimation& AddShine(Button& button) {
    SceneObject& effect =
        UiKit::Panel(button.Object(), "Shine", Stretch{}, Colors::White, std::string(Picture::Shine));
    Image& image = *effect.Get<Image>();
    image.raycastTarget = false;
    auto material = std::make_shared<Material>("Shine", ShineColor);
    // Clamped so that an offset picture does not repeat across the button.
    material->wrap = TextureWrap::Clamp;
    UIAnimation& shine = button.Object().Add<UIAnimation>();
    // At rest where a sweep begins, out of sight.
    material->SetTextureOffset(Material::MainTexture, {shine.offsetPlus, 0.0f});
    image.material = material;
    shine.EffectImage = &effect;
    shine.material = std::move(material);
    shine.button = &button;
    AddPressAnimation(button);
    return shine;
}

// Can be asked for twice: a button that already has the script, say from AddShine, gets the same
// one back.
ScaleAnimationScript& AddPressAnimation(Button& button) {
    if (ScaleAnimationScript* press = button.Object().Get<ScaleAnimationScript>()) return *press;
    ScaleAnimationScript& press = button.Object().Add<ScaleAnimationScript>();
    press.anim = &AnimatorOf(button);
    press.Button = &button.Object();
    // Comes after the fields are set, so that Bind finds the animator and the button.
    press.Bind();
    return press;
}

RotateObjectScript& Sunburst(SceneObject& parent, const UiPlace& place, float degreesPerSecond) {
    SceneObject& rays =
        UiKit::Panel(parent, "Sunburst", place, Colors::White, std::string(Picture::Sunburst));
    rays.Get<Image>()->raycastTarget = false;
    RotateObjectScript& spin = rays.Add<RotateObjectScript>();
    spin.z = degreesPerSecond;
    return spin;
}

} // namespace buzz
