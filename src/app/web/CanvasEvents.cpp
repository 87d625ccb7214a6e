#include "CanvasEvents.h"

#include <emscripten.h>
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

using MouseFn = void (*)(BrowserInput*, int, int, float, float);

void OnMouse(BrowserInput* input, int kind, int button, float x, float y) {
    const BrowserInput::Kind kinds[] = {BrowserInput::Kind::MouseDown, BrowserInput::Kind::MouseMove,
                                        BrowserInput::Kind::MouseUp};
    input->Add(kinds[kind], button, {x, y});
}

// clang-format off
// The mouse comes from pointer events of the mouse only: a finger's touch events are its
// own, and the mouse events a browser may make up after a touch are never taken for it.
// A press is followed until its release even when the pointer leaves the canvas. Kinds:
// 0 down, 1 move, 2 up; buttons as the DOM numbers them (0 left, 1 middle, 2 right).
EM_JS(void, js_listen_mouse, (const char* selector, MouseFn fn, BrowserInput* input), {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return;
    var bits = [[1, 0], [2, 2], [4, 1]]; // the DOM's `buttons` bits and their buttons
    var held = 0;
    var follow = function(e) {
        if (e.pointerType !== "mouse") return;
        var box = canvas.getBoundingClientRect();
        var x = e.clientX - box.left, y = e.clientY - box.top;
        var now = e.type === "pointercancel" ? 0 : e.buttons;
        bits.forEach(function(bit) {
            if ((now & bit[0]) && !(held & bit[0])) wasmTable.get(fn)(input, 0, bit[1], x, y);
            if (!(now & bit[0]) && (held & bit[0])) wasmTable.get(fn)(input, 2, bit[1], x, y);
        });
        if (e.type === "pointermove") wasmTable.get(fn)(input, 1, -1, x, y);
        if (e.type === "pointerdown" && (now & 1)) canvas.setPointerCapture(e.pointerId);
        held = now;
    };
    ["pointerdown", "pointermove", "pointerup", "pointercancel"].forEach(function(name) {
        canvas.addEventListener(name, follow);
    });
    // A press neither selects the page nor drags it.
    canvas.addEventListener("mousedown", function(e) { e.preventDefault(); });
});
// clang-format on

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
    js_listen_mouse(canvas, OnMouse, &input);
    emscripten_set_wheel_callback(canvas, &input, EM_FALSE, OnWheel);
}

} // namespace buzz
