#include "BrowserInput.h"

#include <algorithm>

namespace buzz {

namespace {

// The DOM numbers mouse buttons left 0, middle 1, right 2; Input has left 0, right 1, middle 2.
int InputButton(int domButton) {
    switch (domButton) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return -1;
    }
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

void BrowserInput::SetSizes(glm::vec2 cssSize, glm::ivec2 pixels, const EdgeInsets& cssSafeArea) {
    css_ = glm::max(cssSize, glm::vec2(1.0f));
    pixels_ = glm::max(pixels, glm::ivec2(1));
    const glm::vec2 scale = glm::vec2(pixels_) / css_;
    safeArea_ = {cssSafeArea.left * scale.x, cssSafeArea.right * scale.x, cssSafeArea.top * scale.y,
                 cssSafeArea.bottom * scale.y};
}

glm::vec2 BrowserInput::ToScreen(glm::vec2 css) const {
    const glm::vec2 scale = glm::vec2(pixels_) / css_;
    return {css.x * scale.x, static_cast<float>(pixels_.y) - css.y * scale.y};
}

void BrowserInput::Add(Kind kind, int id, glm::vec2 css) {
    const bool touch = kind == Kind::TouchStart || kind == Kind::TouchMove || kind == Kind::TouchEnd ||
                       kind == Kind::TouchCancel;
    queue_.push_back({kind, touch ? TouchFinger(id) : id, ToScreen(css)});
}

void BrowserInput::AddWheel(double deltaY, WheelUnit unit) {
    // One notch is about 100 pixels or 3 lines in the common browsers.
    const double steps = unit == WheelUnit::Pixel  ? deltaY / 100.0
                         : unit == WheelUnit::Line ? deltaY / 3.0
                                                   : deltaY;
    wheel_ -= static_cast<float>(steps);
}

void BrowserInput::BeginFrame(Input& input) {
    input.screenSize = pixels_;
    input.safeArea = safeArea_;
    input.wheelDelta += wheel_;
    wheel_ = 0.0f;
    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied], input))
        ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool BrowserInput::Apply(const Event& event, Input& input) {
    switch (event.kind) {
    case Kind::TouchStart:
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        return ApplyFinger(event.kind, event.id, event.at, input);
    case Kind::MouseDown:
        if (event.id == 0) return ApplyFinger(Kind::TouchStart, MouseFinger, event.at, input);
        // A second press of a button already released this frame waits.
        if (input.MouseUp(InputButton(event.id))) return false;
        input.PressMouse(InputButton(event.id));
        break;
    case Kind::MouseMove:
        // The left button held drags its finger; otherwise the pointer only moves.
        ApplyFinger(Kind::TouchMove, MouseFinger, event.at, input);
        break;
    case Kind::MouseUp:
        if (event.id == 0) return ApplyFinger(Kind::TouchEnd, MouseFinger, event.at, input);
        input.ReleaseMouse(InputButton(event.id));
        break;
    }
    input.pointerPosition = event.at;
    return true;
}

bool BrowserInput::ApplyFinger(Kind kind, int finger, glm::vec2 at, Input& input) {
    auto touch = std::find_if(input.touches.begin(), input.touches.end(),
                              [&](const Touch& t) { return t.fingerId == finger; });
    const bool known = touch != input.touches.end();
    switch (kind) {
    case Kind::TouchStart:
        // The same finger id ending this frame and starting again: the start waits.
        if (known) return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
        input.touches.push_back({finger, at, glm::vec2(0.0f), TouchPhase::Began});
        break;
    case Kind::TouchMove:
        // A finger lifted this frame stays where it was lifted: the mouse goes on moving
        // after its release, and that is the pointer's move, not the finger's.
        if (!known || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return true;
        touch->deltaPosition += at - touch->position;
        touch->position = at;
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        break;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        if (!known) return true;
        if (touch->phase == TouchPhase::Began) return false;
        touch->deltaPosition += at - touch->position;
        touch->position = at;
        touch->phase = kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    default:
        return true;
    }
    input.pointerPosition = at;
    return true;
}

int BrowserInput::TouchFinger(int identifier) {
    // Above the mouse's own id, which no touch takes then.
    return MouseFinger + 1 + (identifier & 0xffff);
}

DevicePlatform BrowserInput::Classify(std::string_view userAgent, int maxTouchPoints) {
    if (Contains(userAgent, "Mobi") || Contains(userAgent, "Android") || Contains(userAgent, "iPhone") ||
        Contains(userAgent, "iPad") || Contains(userAgent, "iPod"))
        return DevicePlatform::WebPhone;
    // iPads since iPadOS 13 present themselves as a Mac; only the touch points tell.
    if (Contains(userAgent, "Macintosh") && maxTouchPoints > 1) return DevicePlatform::WebPhone;
    return DevicePlatform::WebDesktop;
}

} // namespace buzz
