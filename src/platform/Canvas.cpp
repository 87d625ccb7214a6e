#include "platform/Canvas.h"

#include "platform/Log.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace buzz {

float Canvas::ScaleFactor() const {
    const glm::vec2 screen(GetWorld().GetInput().screenSize);
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    if (fitInside) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space keeps the scale fair: half-way between x2 and x0.5 is x1.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

ScreenRect Canvas::Rect() const {
    return {glm::vec2(0.0f), glm::vec2(GetWorld().GetInput().screenSize)};
}

void Canvas::OnCreate() {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        Log::Warning("Canvas: reference resolution must be positive; using 1080 x 1920");
        referenceResolution = {1080.0f, 1920.0f};
    }
    GetWorld().System<UiEvents>();
}

} // namespace buzz
