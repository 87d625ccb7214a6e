/*
 * Stacks the active child rectangles down from the parent's top edge at full width; skipped
 * children leave no gap.
 */
#include "platform/StackLayout.h"

#include "platform/SceneObject.h"
#include "platform/UiRect.h"

namespace buzz {

void StackLayout::Arrange() {
    float y = 0.0f;
    for (Transform* child : GetTransform().Children()) {
        UiRect* rect = child->Object().Get<UiRect>();
        if (!rect || !child->Object().ActiveSelf()) continue;
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, rowHeight});
        // Offsets downwards are negative: 0, -240, -480 at the default height and spacing.
        rect->SetAnchoredPosition({0.0f, -y});
        y += rowHeight + spacing;
    }
}

} // namespace buzz
