/*
 * Stores an image's fill amount, keeping it within 0..1.
 */
#include "platform/Image.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace buzz {

void Image::SetFillAmount(float amount) {
    // Tested before the clamp, whose comparisons are false for NaN and would let it through.
    if (std::isnan(amount)) {
        Log::Warning("Image: fill amount is not a number; using 0");
        amount = 0.0f;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace buzz
