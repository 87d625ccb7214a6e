#include "FrameClock.h"

#include <algorithm>
#include <cmath>

namespace buzz {

double FrameClock::Tick(double nowMs) {
    if (!std::isfinite(nowMs)) return 0.0;
    const std::optional<double> last = lastMs_;
    lastMs_ = nowMs;
    if (!last) return FirstStep;
    // A clock that steps back (a restored tab on some browsers) gives no step at all.
    return std::clamp((nowMs - *last) / 1000.0, 0.0, MaxStep);
}

} // namespace buzz
