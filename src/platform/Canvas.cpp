#include "platform/Canvas.h"

#include "platform/Log.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace buzz {

float Canvas::ScaleFactor() const {
    const glm::vec2 screen = Rect().Size();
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
    const Input& input = GetWorld().GetInput();
    const glm::vec2 screen(input.screenSize);
    const EdgeInsets& inset = input.safeArea;
    // Insets that would leave no room (a front-end's mistake) are not honoured along that axis.
    const glm::vec2 low(std::max(inset.left, 0.0f), std::max(inset.bottom, 0.0f));
    const glm::vec2 high(std::max(inset.right, 0.0f), std::max(inset.top, 0.0f));
    const glm::bvec2 fits = glm::lessThan(low + high, screen);
    const glm::vec2 min(fits.x ? low.x : 0.0f, fits.y ? low.y : 0.0f);
    const glm::vec2 max(fits.x ? screen.x - high.x : screen.x, fits.y ? screen.y - high.y : screen.y);
    return {min, max};
}

ScreenRect Canvas::Screen() const {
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
