// What the player did this frame: touches, mouse buttons, pointer, wheel, the screen.
// The front-end (or the sim's script) fills it before the frame; the frame reads it.
#pragma once
#include "platform/EdgeInsets.h"

#include <glm/glm.hpp>

#include <vector>

namespace buzz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DevicePlatform { Desktop, Android, IPhone, WebDesktop, WebPhone, Headless };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};      ///< screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f}; ///< movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
    /// Went down during this frame, even when it has already ended (a quick tap).
    bool beganThisFrame = true;
    /// Its press landed on the interface, a control or a panel (set by the interface's
    /// events): the world and the camera leave this touch alone.
    bool startedOnInterface = false;
    /// Its press landed on a control that acts on it, a button or a scroll list: the
    /// gestures leave it alone too.
    bool startedOnControl = false;
};

class Input {
  public:
    std::vector<Touch> touches;
    glm::vec2 pointerPosition{0.0f}; ///< screen pixels, origin bottom-left
    float wheelDelta = 0.0f;         ///< wheel steps this frame, positive away from the user
    glm::ivec2 screenSize{540, 960};
    /// The parts of the screen's edges that a notch or a rounded corner hides, in pixels.
    EdgeInsets safeArea;
    DevicePlatform platform = DevicePlatform::Headless;
    /// The left button's latest press landed on the interface, or on a control (see Touch).
    bool mouseStartedOnInterface = false;
    bool mouseStartedOnControl = false;

    bool MouseDown(int button = 0) const { return Valid(button) && down_[button]; }
    bool MouseHeld(int button = 0) const { return Valid(button) && held_[button]; }
    bool MouseUp(int button = 0) const { return Valid(button) && up_[button]; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    bool IsPhone() const {
        return platform == DevicePlatform::Android || platform == DevicePlatform::IPhone ||
               platform == DevicePlatform::WebPhone;
    }

    /// Front-end side: a button went down or up this frame.
    void PressMouse(int button) {
        if (Valid(button)) {
            down_[button] = true;
            held_[button] = true;
        }
    }
    void ReleaseMouse(int button) {
        if (Valid(button)) {
            up_[button] = true;
            held_[button] = false;
        }
    }
    /// Clears what lasts one frame (down/up flags, wheel, ended touches); call after a frame.
    void EndFrame();

  private:
    static bool Valid(int button) { return button >= 0 && button < 3; }
    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
};

} // namespace buzz
