#include "SystemMotion.h"

#include <emscripten.h>

namespace buzz {

namespace {

// clang-format off
// The query is made once and kept; its answer follows the setting as it changes.
EM_JS(int, js_prefers_reduced_motion, (), {
    if (!Module.reducedMotionQuery && typeof matchMedia === "function")
        Module.reducedMotionQuery = matchMedia("(prefers-reduced-motion: reduce)");
    return Module.reducedMotionQuery && Module.reducedMotionQuery.matches ? 1 : 0;
});
// clang-format on

} // namespace

bool SystemMotion::PrefersReduced() {
    return js_prefers_reduced_motion() != 0;
}

} // namespace buzz
