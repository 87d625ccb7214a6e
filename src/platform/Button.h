// A control that runs its click listeners when pressed and released on it while it is
// interactable. Press and release listeners hear every press, interactable or not, so a
// press animation can decide for itself. A non-interactable button draws dimmed.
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
    void RemoveAllListeners();
    size_t ListenerCount() const { return clickListeners_.size(); }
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
    /// Pointer went down on / came up from this button (called by the interface events).
    void NotifyPress();
    void NotifyRelease();

  private:
    static void Run(const std::vector<Listener>& listeners);
    std::vector<Listener> clickListeners_;
    std::vector<Listener> pressListeners_;
    std::vector<Listener> releaseListeners_;
    int pressCount_ = 0;
};

} // namespace buzz
