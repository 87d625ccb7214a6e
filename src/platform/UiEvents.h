// Turns each frame's pointer input into button presses and clicks. A click fires when a
// press and its release land on the same live, interactable button; on a button that is
// not interactable the same tap fires its disabled-tap listeners instead. The top-most
// control under the point takes it: a tap on a button's icon or label reaches the button,
// and a panel on top blocks whatever lies below. A press on a scroll list that moves
// past the list's threshold drags it instead of clicking; the wheel scrolls the list
// under the pointer. Each press records on its touch (or the mouse) whether it landed on
// the interface and whether on a control that acts on it (a button, a list), so that the
// world, the camera and the gestures can leave that press alone.
#pragma once
#include "platform/Ref.h"
#include "platform/World.h"

#include <glm/glm.hpp>
#include <map>

namespace buzz {

class Button;
class SceneObject;
class ScrollList;

/// What a release did to the button it was pressed on.
enum class TapOutcome {
    None,    ///< no button, or the release left it (or was cancelled)
    Clicked, ///< its click listeners ran
    Disabled ///< it was not interactable: its disabled-tap listeners ran
};

class UiEvents : public WorldSystem {
  public:
    explicit UiEvents(World& world) : world_(world) {}
    Phase FramePhase() const override { return Phase::Input; }
    void Step(double deltaSeconds) override;

    /// The top-most active control that takes taps at a screen point (pixels), or null.
    SceneObject* ControlAt(const glm::vec2& screenPoint) const;
    /// Whether a tap at this point would land on the interface instead of the world.
    bool IsPointerOverControl(const glm::vec2& screenPoint) const {
        return ControlAt(screenPoint) != nullptr;
    }

    /// What a tap at this point would reach: the button that handles it, else the control
    /// that blocks it; null over the world.
    SceneObject* TakerAt(const glm::vec2& screenPoint) const;

    /// A press of pointer `pointerId` at a point; returns the control hit, or null.
    SceneObject* Press(int pointerId, const glm::vec2& screenPoint);
    /// The pointer, still down, is at a point now: past the threshold it drags the list
    /// it went down on, and the button under it is let go unclicked.
    void Move(int pointerId, const glm::vec2& screenPoint);
    /// Its release; taps the pressed button when still over it (and `click` is set).
    TapOutcome Release(int pointerId, const glm::vec2& screenPoint, bool click = true);

    /// A press and release at the centre of `control`'s rectangle through the same hit
    /// test as a finger, after scrolling the lists it lies in to show it. Returns the object that took the
    /// tap: the button that handled it or the control that blocked it; null when nothing took it. `outcome`,
    /// when given, says what the tap did to that button.
    static SceneObject* Tap(World& world, SceneObject& control, TapOutcome* outcome = nullptr);
    /// The same, the press moving `by` pixels from the centre in a few steps before the
    /// release: on a scroll list a drag that scrolls it, on a button a slide that may
    /// leave it.
    static SceneObject* Drag(World& world, SceneObject& control, glm::vec2 by, TapOutcome* outcome = nullptr);
    /// The same at a screen point, with no scrolling first.
    static SceneObject* DragAt(World& world, glm::vec2 point, glm::vec2 by, TapOutcome* outcome = nullptr);
    /// What the latest release did, when it was pointer `pointerId`'s (None otherwise).
    TapOutcome LastOutcome(int pointerId) const;

    static constexpr int MousePointer = -1;
    static constexpr int TapPointer = -2;

  private:
    /// A pointer that went down on a button or a list and has not come up.
    struct Pointer {
        Ref<Button> button; ///< pressed, until the release or a drag lets it go
        Ref<ScrollList> list;
        glm::vec2 start{0.0f}, last{0.0f};
        bool dragging = false;
    };
    Button* HandlerOf(SceneObject* hit) const;
    TapOutcome ReleaseButton(int pointerId, const glm::vec2& screenPoint, bool click);

    World& world_;
    std::map<int, Pointer> pointers_;
    // Only the latest release is kept: a browser gives every new touch a new id, so one
    // entry per id would grow with every tap.
    int lastReleasePointer_ = 0;
    TapOutcome lastReleaseOutcome_ = TapOutcome::None;
};

} // namespace buzz
