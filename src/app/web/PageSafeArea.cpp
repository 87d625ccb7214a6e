#include "PageSafeArea.h"

#include <emscripten.h>

namespace buzz {

namespace {

// clang-format off
// The probe's padding is the safe-area insets of the viewport; the canvas may not reach
// every edge (a column on a wide screen), so only the part inside it counts.
EM_JS(void, js_canvas_safe_area, (const char* selector, float* out), {
    var probe = document.getElementById("safe-area");
    var canvas = document.querySelector(UTF8ToString(selector));
    var at = out >> 2;
    HEAPF32[at] = HEAPF32[at + 1] = HEAPF32[at + 2] = HEAPF32[at + 3] = 0;
    if (!probe || !canvas) return;
    var style = getComputedStyle(probe);
    var box = canvas.getBoundingClientRect();
    var width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    var left = parseFloat(style.paddingLeft) || 0, right = parseFloat(style.paddingRight) || 0;
    var top = parseFloat(style.paddingTop) || 0, bottom = parseFloat(style.paddingBottom) || 0;
    HEAPF32[at] = Math.max(0, left - box.left);
    HEAPF32[at + 1] = Math.max(0, box.right - (width - right));
    HEAPF32[at + 2] = Math.max(0, top - box.top);
    HEAPF32[at + 3] = Math.max(0, box.bottom - (height - bottom));
});
// clang-format on

} // namespace

EdgeInsets PageSafeArea::OfCanvas(const std::string& selector) {
    float insets[4] = {};
    js_canvas_safe_area(selector.c_str(), insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

} // namespace buzz
