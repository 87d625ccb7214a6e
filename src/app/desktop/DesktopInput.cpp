/*
 * Keeps one list of touches for both the mouse and real fingers. Handle sorts events by type,
 * converts their positions to drawable pixels with y pointing up, and lets Finger add or change
 * the touch with that id. The conversions use the sizes last given to SetSizes, so these must be
 * current before events are handled.
 */
#include "DesktopInput.h"

#include <algorithm>

namespace buzz {

// At least 1 each way, so the division in ToPixels never meets a window size of zero.
void DesktopInput::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    window_ = glm::max(window, glm::ivec2(1));
    drawable_ = glm::max(drawable, glm::ivec2(1));
}

// With a 540 x 960 window and a 1080 x 1920 drawable the scale is 2, so the point (100, 200) from
// the top-left becomes the pixel (200, 1520).
glm::vec2 DesktopInput::ToPixels(float x, float y) const {
    const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
    return {x * scale.x, static_cast<float>(drawable_.y) - y * scale.y};
}

glm::vec2 DesktopInput::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

void DesktopInput::BeginFrame(Input& input) {
    input.screenSize = drawable_;
}

// A Down for an id already in the list adds no second touch, and a Move or Up for an unknown id
// only moves the pointer.
void DesktopInput::Finger(FingerEvent kind, int id, glm::vec2 at, Input& input) {
    auto it = std::find_if(input.touches.begin(), input.touches.end(),
                           [&](const Touch& t) { return t.fingerId == id; });
    if (kind == FingerEvent::Down) {
        if (it == input.touches.end())
            input.touches.push_back({id, at, glm::vec2(0.0f), TouchPhase::Began, true});
    } else if (it != input.touches.end()) {
        // Summed, since several moves can arrive in one frame: x going from 10 to 13 to 18 gives a
        // delta of 8.
        it->deltaPosition += at - it->position;
        it->position = at;
        // A touch that began this frame stays Began when it moves, so its start is not lost; Up
        // overrides either phase.
        if (kind == FingerEvent::Up)
            it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }
    input.pointerPosition = at;
}

bool DesktopInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // the touch events carry it
        const glm::vec2 at = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        if (event.motion.state & SDL_BUTTON_LMASK)
            Finger(FingerEvent::Move, MouseFinger, at, input);
        else
            input.pointerPosition = at;
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const glm::vec2 at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The left button is a finger: the interface, the camera and the gestures see it as one.
        if (event.button.button == SDL_BUTTON_LEFT) {
            Finger(down ? FingerEvent::Down : FingerEvent::Up, MouseFinger, at, input);
            break;
        }
        // The left button has left the switch by now. Buttons other than right and middle are
        // passed on as -1.
        const int button = event.button.button == SDL_BUTTON_RIGHT    ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        input.pointerPosition = at;
        if (down)
            input.PressMouse(button);
        else
            input.ReleaseMouse(button);
        break;
    }
    case SDL_MOUSEWHEEL:
        input.wheelDelta += event.wheel.preciseY;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const FingerEvent kind = event.type == SDL_FINGERDOWN ? FingerEvent::Down
                                 : event.type == SDL_FINGERUP ? FingerEvent::Up
                                                              : FingerEvent::Move;
        // Above the mouse's own id, which no real finger takes then.
        const int id = MouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
        // SDL gives finger positions as fractions of the window, so the window's size in points is
        // not needed. The mask keeps the low 16 bits of SDL's wider id: 0x10002 becomes finger 3.
        Finger(kind, id, FromNormalised(event.tfinger.x, event.tfinger.y), input);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace buzz
