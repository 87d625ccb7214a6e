#include "DesktopInput.h"

#include <algorithm>

namespace buzz {

void DesktopInput::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    window_ = glm::max(window, glm::ivec2(1));
    drawable_ = glm::max(drawable, glm::ivec2(1));
}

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

bool DesktopInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // the touch events carry it
        input.pointerPosition =
            ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        input.pointerPosition =
            ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN)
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
        const int id = static_cast<int>(event.tfinger.fingerId);
        const glm::vec2 at = FromNormalised(event.tfinger.x, event.tfinger.y);
        auto it = std::find_if(input.touches.begin(), input.touches.end(),
                               [&](const Touch& t) { return t.fingerId == id; });
        if (event.type == SDL_FINGERDOWN) {
            if (it == input.touches.end())
                input.touches.push_back({id, at, glm::vec2(0.0f), TouchPhase::Began, true});
        } else if (it != input.touches.end()) {
            it->deltaPosition += at - it->position;
            it->position = at;
            if (event.type == SDL_FINGERUP)
                it->phase = TouchPhase::Ended;
            else if (it->phase != TouchPhase::Began)
                it->phase = TouchPhase::Moved;
        }
        input.pointerPosition = at;
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace buzz
