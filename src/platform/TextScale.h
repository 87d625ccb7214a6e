// Text drawn larger than its label asks (the larger-text setting) grows only as far as
// its box has room for its lines, and never below the label's own size.
#pragma once
#include <algorithm>
#include <string_view>

namespace buzz {

/// Line step of a block of text, in glyph heights.
inline constexpr float LineStep = 1.15f;

/// The glyph height to draw text of `lines` lines at: `height` times `scale`, held to what
/// a box `boxHeight` tall takes, and at least `height`.
inline float ScaledTextHeight(float height, float scale, float boxHeight, size_t lines) {
    if (scale <= 1.0f) return height;
    const float block = 1.0f + LineStep * static_cast<float>(lines > 0 ? lines - 1 : 0);
    return std::max(height, std::min(height * scale, boxHeight / block));
}

inline size_t LineCount(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

} // namespace buzz
