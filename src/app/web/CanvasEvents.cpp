#include "CanvasEvents.h"

#include <emscripten/html5.h>

namespace buzz {

namespace {

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<BrowserInput*>(user);
    const BrowserInput::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? BrowserInput::Kind::TouchStart
                                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? BrowserInput::Kind::TouchMove
                                    : type == EMSCRIPTEN_EVENT_TOUCHEND  ? BrowserInput::Kind::TouchEnd
                                                                         : BrowserInput::Kind::TouchCancel;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        input.Add(kind, static_cast<int>(point.identifier),
                  {static_cast<float>(point.targetX), static_cast<float>(point.targetY)});
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<BrowserInput*>(user);
    const BrowserInput::Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? BrowserInput::Kind::MouseDown
                                    : type == EMSCRIPTEN_EVENT_MOUSEUP ? BrowserInput::Kind::MouseUp
                                                                       : BrowserInput::Kind::MouseMove;
    input.Add(kind, event->button, {static_cast<float>(event->targetX), static_cast<float>(event->targetY)});
    return kind == BrowserInput::Kind::MouseMove ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
    auto& input = *static_cast<BrowserInput*>(user);
    const auto unit = event->deltaMode == DOM_DELTA_LINE   ? BrowserInput::WheelUnit::Line
                      : event->deltaMode == DOM_DELTA_PAGE ? BrowserInput::WheelUnit::Page
                                                           : BrowserInput::WheelUnit::Pixel;
    input.AddWheel(event->deltaY, unit);
    return EM_TRUE;
}

} // namespace

void CanvasEvents::Listen(const std::string& target, BrowserInput& input) {
    const char* canvas = target.c_str();
    emscripten_set_touchstart_callback(canvas, &input, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, &input, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, &input, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, &input, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, &input, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, &input, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(canvas, &input, EM_FALSE, OnMouse);
    emscripten_set_wheel_callback(canvas, &input, EM_FALSE, OnWheel);
}

} // namespace buzz
