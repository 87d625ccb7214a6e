/*
 * Turns the screen's safe area and a design size into a pixel rectangle and a scale, worked out on
 * demand and kept. Refresh compares the layout stamp of the current input with the one it last saw
 * and recomputes only when they differ; Rect and ScaleFactor go through it, while Screen reads the
 * input directly. The setters leave the kept values alone and report real changes through
 * LayoutVersion.
 */
#include "platform/Canvas.h"

#include "platform/Log.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace buzz {

namespace {

// Compares bit patterns, so a NaN set twice counts as unchanged, which == would report as a change
// each time; 0.0 and -0.0 count as different.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

ScreenRect SafeArea(const Input& input) {
    const glm::vec2 screen(input.screenSize);
    const EdgeInsets& inset = input.safeArea;
    // Insets that would leave no room (a front-end's mistake) are not honoured along that axis.
    const glm::vec2 low(std::max(inset.left, 0.0f), std::max(inset.bottom, 0.0f));
    const glm::vec2 high(std::max(inset.right, 0.0f), std::max(inset.top, 0.0f));
    // Strictly less, so insets that use up the whole axis are dropped as well: 600 + 400 on a
    // screen 1000 pixels wide gives 0 to 1000.
    const glm::bvec2 fits = glm::lessThan(low + high, screen);
    const glm::vec2 min(fits.x ? low.x : 0.0f, fits.y ? low.y : 0.0f);
    const glm::vec2 max(fits.x ? screen.x - high.x : screen.x, fits.y ? screen.y - high.y : screen.y);
    return {min, max};
}

float ScaleFor(const glm::vec2& screen, const glm::vec2& reference, bool fitInside,
               float matchWidthOrHeight) {
    // Keeps the divisions and logarithms below off zero and negative sizes.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    if (fitInside) return std::min(screen.x / reference.x, screen.y / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space keeps the scale fair: half-way between x2 and x0.5 is x1.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    // For a 1080 x 2400 area and a 1080 x 1920 design the logs are 0 and about 0.32; a match of
    // 0.5 gives 2^0.16, about 1.12, where fitInside gives 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace

Canvas::Canvas() {
    LayoutVersion::Changed();
}

Canvas::~Canvas() {
    LayoutVersion::Changed();
}

void Canvas::SetReferenceResolution(const glm::vec2& resolution) {
    if (SameBits(resolution.x, referenceResolution_.x) && SameBits(resolution.y, referenceResolution_.y))
        return;
    referenceResolution_ = resolution;
    LayoutVersion::Changed();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (SameBits(match, matchWidthOrHeight_)) return;
    matchWidthOrHeight_ = match;
    LayoutVersion::Changed();
}

void Canvas::SetFitInside(bool fit) {
    if (fit == fitInside_) return;
    fitInside_ = fit;
    LayoutVersion::Changed();
}

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    LayoutVersion::Changed();
}

void Canvas::SetTextScale(float scale) {
    if (SameBits(scale, textScale_)) return;
    textScale_ = scale;
    LayoutVersion::Changed();
}

void Canvas::Refresh() const {
    const Input& input = GetWorld().GetInput();
    const LayoutStamp stamp = LayoutStamp::Of(input);
    if (stamp_.Same(stamp)) return;
    rect_ = SafeArea(input);
    // Uses the safe area just stored, not the whole screen, so rect_ has to be set first.
    scaleFactor_ = ScaleFor(rect_.Size(), referenceResolution_, fitInside_, matchWidthOrHeight_);
    stamp_ = stamp;
}

float Canvas::ScaleFactor() const {
    Refresh();
    return scaleFactor_;
}

ScreenRect Canvas::Rect() const {
    Refresh();
    return rect_;
}

ScreenRect Canvas::Screen() const {
    return {glm::vec2(0.0f), glm::vec2(GetWorld().GetInput().screenSize)};
}

void Canvas::OnCreate() {
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) {
        Log::Warning("Canvas: reference resolution must be positive; using 1080 x 1920");
        SetReferenceResolution({1080.0f, 1920.0f});
    }
    GetWorld().System<UiEvents>();
}

} // namespace buzz
