// Pointer events from the page, queued as they arrive and applied to the frame's Input
// in order. Positions come in CSS pixels from the canvas's top-left and become canvas
// pixels from the bottom-left. A finger that goes down and up between two frames is
// seen down in one frame and up in the next, so a quick tap still presses a button.
// The mouse's left button is a finger too, finger 0 as on the desktop (press, drag,
// release), so the interface, the camera and the gestures take it as a touch; the
// page's touches take the ids above it.
#pragma once
#include "platform/Input.h"

#include <string_view>
#include <vector>

namespace buzz {

class BrowserInput {
  public:
    enum class Kind { TouchStart, TouchMove, TouchEnd, TouchCancel, MouseDown, MouseMove, MouseUp };
    /// How a wheel event counts its delta (the DOM's deltaMode).
    enum class WheelUnit { Pixel = 0, Line = 1, Page = 2 };

    /// The canvas's size on the page (CSS pixels), its drawing buffer (pixels) and how far
    /// a notch or rounded corners reach into each of its edges (CSS pixels).
    void SetSizes(glm::vec2 cssSize, glm::ivec2 pixels, const EdgeInsets& cssSafeArea = {});
    glm::ivec2 Pixels() const { return pixels_; }
    glm::vec2 ToScreen(glm::vec2 css) const;

    /// A touch point (`id`: the page's identifier of the finger) or a mouse button (`id`:
    /// 0 left, 1 middle, 2 right as the DOM numbers them; a move names none).
    void Add(Kind kind, int id, glm::vec2 css);
    /// The DOM's deltaY: positive towards the user.
    void AddWheel(double deltaY, WheelUnit unit);

    /// Before the frame: the screen size, its safe area and every queued event that fits
    /// this frame.
    void BeginFrame(Input& input);

    /// The platform the page runs on, from the user agent and the touch points it reports.
    static DevicePlatform Classify(std::string_view userAgent, int maxTouchPoints);

    /// The finger id the mouse's left button takes.
    static constexpr int MouseFinger = 0;
    /// The finger id a touch of the page's `identifier` takes.
    static int TouchFinger(int identifier);

  private:
    struct Event {
        Kind kind;
        int id;
        glm::vec2 at;
    };
    /// False when the event must wait for the next frame.
    static bool Apply(const Event& event, Input& input);
    static bool ApplyFinger(Kind kind, int finger, glm::vec2 at, Input& input);

    std::vector<Event> queue_;
    float wheel_ = 0.0f;
    glm::vec2 css_{1.0f};
    glm::ivec2 pixels_{1};
    EdgeInsets safeArea_;
};

} // namespace buzz
