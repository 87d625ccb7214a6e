/*
 * Stacks the active child rects as rows down the list and shifts them all by one scroll offset.
 * Scrolling and revealing both go through Arrange(), which measures the rows, clamps the offset to
 * the new height and then writes each row's place. Reveal() arranges first, because the pixel
 * rectangles it compares depend on those places.
 */
#include "platform/ScrollList.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"

#include <algorithm>
#include <cmath>

namespace buzz {

float ScrollList::ViewHeight() const {
    const std::optional<UiRect::Extent> extent = UiRect::ExtentOf(Object());
    return extent ? extent->size.y : 0.0f;
}

float ScrollList::MaxOffset() const {
    return std::max(0.0f, content_ - ViewHeight());
}

// A NaN would pass through the clamp in Arrange() and stay in offset_, so it is dropped here.
void ScrollList::ScrollBy(float units) {
    if (!std::isfinite(units)) return;
    offset_ += units;
    Arrange();
}

void ScrollList::Arrange() {
    std::vector<UiRect*> rows;
    for (Transform* child : GetTransform().Children())
        if (UiRect* rect = child->Object().Get<UiRect>();
            rect && child->Object().ActiveSelf() && !child->Object().IsRemoved())
            rows.push_back(rect);
    content_ = 2.0f * padding;
    for (const UiRect* row : rows)
        content_ += row->SizeDelta().y;
    if (!rows.empty()) content_ += spacing * static_cast<float>(rows.size() - 1);
    // Clamped here, so rows that went or shrank never leave the list scrolled past its end.
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    float top = padding - offset_;
    for (UiRect* row : rows) {
        row->SetAnchorMin({0.0f, 1.0f});
        row->SetAnchorMax({1.0f, 1.0f});
        row->SetPivot({0.5f, 1.0f});
        row->SetSizeDelta({-2.0f * padding, row->SizeDelta().y});
        // The anchor is the list's top edge and y grows upward, hence the sign: with no padding
        // and offset 50, the first row sits at +50, partly or wholly above the edge.
        row->SetAnchoredPosition({0.0f, -top});
        top += row->SizeDelta().y + spacing;
    }
}

void ScrollList::Reveal(const SceneObject& control) {
    Arrange();
    const std::optional<ScreenRect> view = UiRect::RectOf(Object());
    const std::optional<ScreenRect> shown = UiRect::RectOf(control);
    const std::optional<UiRect::Extent> extent = UiRect::ExtentOf(Object());
    if (!view || !shown || !extent || extent->pixelsPerUnit.y <= 0.0f) return;
    const float cutAtTop = shown->max.y - view->max.y;    // pixels above the list
    const float cutAtBottom = view->min.y - shown->min.y; // pixels below it
    float pixels = 0.0f;                                  // how far the rows move up
    // A control 100 pixels below the list's top that sticks out 150 at the bottom moves up
    // min(150, 100) = 100, so its top stays in view.
    if (cutAtTop > 0.0f)
        pixels = -cutAtTop;
    else if (cutAtBottom > 0.0f)
        pixels = std::min(cutAtBottom, -cutAtTop); // never past its top
    if (pixels != 0.0f) ScrollBy(pixels / extent->pixelsPerUnit.y);
}

// The list is tested before the canvas ends the climb, so one on the canvas object itself is
// found.
ScrollList* ScrollList::Of(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (ScrollList* list = object->Get<ScrollList>(); list && list->enabled) return list;
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

} // namespace buzz
