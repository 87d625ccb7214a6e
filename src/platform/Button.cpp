/*
 * Keeps four lists of callbacks and runs the one that matches an event. Click and TapWhileDisabled
 * need opposite values of interactable, so in a given state at most one of them accepts a tap.
 * NotifyPress and NotifyRelease run in any state and keep the count behind IsPressed.
 */
#include "platform/Button.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"

#include <utility>

namespace buzz {

void Button::AddListener(Listener listener) {
    // Calling an empty std::function throws, so none is stored.
    if (listener) clickListeners_.push_back(std::move(listener));
}

void Button::RemoveAllListeners() {
    clickListeners_.clear();
    disabledTapListeners_.clear();
}

void Button::AddDisabledTapListener(Listener listener) {
    if (listener) disabledTapListeners_.push_back(std::move(listener));
}

void Button::AddPressListener(Listener listener) {
    if (listener) pressListeners_.push_back(std::move(listener));
}

void Button::AddReleaseListener(Listener listener) {
    if (listener) releaseListeners_.push_back(std::move(listener));
}

Image* Button::TargetImage() const {
    if (Image* target = targetImage.Get()) return target;
    return Object().Get<Image>();
}

bool Button::Click() {
    if (!interactable || !enabled || !IsLive()) return false;
    Run(clickListeners_);
    return true;
}

bool Button::TapWhileDisabled() {
    if (interactable || !enabled || !IsLive()) return false;
    Run(disabledTapListeners_);
    return true;
}

void Button::NotifyPress() {
    // A count and not a flag: with two pointers down, the first release leaves 1 and the button
    // stays pressed.
    ++pressCount_;
    Run(pressListeners_);
}

void Button::NotifyRelease() {
    if (pressCount_ > 0) --pressCount_;
    Run(releaseListeners_);
}

void Button::Run(const std::vector<Listener>& listeners) {
    // A listener may add or remove listeners (a screen rebuilding its buttons): run a copy.
    const std::vector<Listener> snapshot = listeners;
    // A listener removed by an earlier one still runs this time; an added one waits for the next
    // event.
    for (const Listener& listener : snapshot)
        listener();
}

} // namespace buzz
