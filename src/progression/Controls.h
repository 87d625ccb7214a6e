// Writes to the interface controls that a scene may leave unset: every helper does
// nothing for an empty reference, so a panel built without one of its labels still runs.
#pragma once
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

#include <string>

namespace buzz::Controls {

inline void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Activates or deactivates the object that carries `component`.
template <class T> void SetObjectActive(const Ref<T>& component, bool active) {
    if (component) component->Object().SetActive(active);
}

inline void SetFill(const Ref<Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

inline void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

/// The button on `object` itself, or null.
inline Button* ButtonOf(const Ref<SceneObject>& object) {
    return object ? object->Get<Button>() : nullptr;
}

inline void SetBool(const Ref<Animator>& animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

/// The animator on the object of `button`, or null.
inline Animator* AnimatorOf(const Ref<Button>& button) {
    return button ? button->Object().Get<Animator>() : nullptr;
}

} // namespace buzz::Controls
