/*
 * Turns a tween's progress into an eased fraction by clamping it, then evaluating the chosen
 * curve's polynomial; no state is kept between calls.
 */
#include "platform/Ease.h"

#include <algorithm>

namespace buzz {

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // Both halves meet at 0.5: at t = 0.75 the second gives 1 - 2 * 0.25 * 0.25 = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
        // Overshoots by about 10% before settling, the usual "back" amount.
        constexpr float c1 = 1.70158f;
        constexpr float c3 = c1 + 1.0f;
        const float u = t - 1.0f;
        // At t = 0, u is -1 and the terms cancel: 1 - 2.70158 + 1.70158 = 0.
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

} // namespace buzz
