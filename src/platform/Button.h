// A control that runs its click listeners when pressed and released on it while it is
// interactable, and its disabled-tap listeners when that happens while it is not (so a
// dimmed button can say why it did nothing). Press and release listeners hear every
// press, interactable or not. A non-interactable button draws dimmed, a held one pressed.
#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <vector>

namespace buzz {

class Image;

class Button : public Component {
  public:
    using Listener = std::function<void()>;

    /// Whether a click does anything; default true.
    bool interactable = true;
    /// The image dimmed while not interactable; the image on this object when unset.
    Ref<Image> targetImage;
    /// Tint the renderer multiplies into the target image while not interactable; default grey, half alpha.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(Listener listener);
    /// Forgets the click and disabled-tap listeners; press and release ones stay.
    void RemoveAllListeners();
    size_t ListenerCount() const { return clickListeners_.size(); }
    /// Heard when a press and release land on the button while it is not interactable.
    void AddDisabledTapListener(Listener listener);
    void AddPressListener(Listener listener);
    void AddReleaseListener(Listener listener);

    /// The image to draw dimmed, or null.
    Image* TargetImage() const;
    /// What the renderer reads: draw the target image with the disabled tint.
    bool IsDimmed() const { return !interactable; }
    /// A finger or the mouse is down on this button.
    bool IsPressed() const { return pressCount_ > 0; }

    /// Runs the click listeners when the button is live and interactable; true if it did.
    bool Click();
    /// Runs the disabled-tap listeners when the button is live but not interactable; true
    /// if it did (called by the interface events for a tap that did not click).
    bool TapWhileDisabled();
    /// Pointer went down on / came up from this button (called by the interface events).
    void NotifyPress();
    void NotifyRelease();

  private:
    static void Run(const std::vector<Listener>& listeners);
    std::vector<Listener> clickListeners_;
    std::vector<Listener> disabledTapListeners_;
    std::vector<Listener> pressListeners_;
    std::vector<Listener> releaseListeners_;
    int pressCount_ = 0;
};

} // namespace buzz
