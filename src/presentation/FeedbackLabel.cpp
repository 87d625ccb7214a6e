/*
 * Show stores the text, the original colours and the start time, then activates the object.
 * OnFrame derives the opacity from the time since then and deactivates the object when the answer
 * is over.
 */
#include "presentation/FeedbackLabel.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

void FeedbackLabel::Show(std::string text) {
    TextLabel* shown = label.Get();
    if (!shown || text.empty()) return;
    // Taken once, before any fade has touched the colours; taking them again mid-fade would make a
    // faded alpha the new full one.
    if (!colorsTaken_) {
        labelColor_ = shown->color;
        if (const Image* bubble = background.Get()) backgroundColor_ = bubble->color;
        colorsTaken_ = true;
    }
    shown->text = std::move(text);
    SetOpacity(1.0f);
    shownAt_ = GetWorld().Time();
    Object().SetActive(true);
}

bool FeedbackLabel::Showing() const {
    return Object().ActiveInHierarchy() && label && !label->text.empty();
}

void FeedbackLabel::OnFrame() {
    const double shownFor = GetWorld().Time() - shownAt_;
    if (shownFor >= holdSeconds + fadeSeconds) {
        Object().SetActive(false);
        return;
    }
    // With the default times, 1.8 s after Show gives 0.2 / 0.4, so half opacity.
    const double fading = std::max(0.0, shownFor - holdSeconds) / fadeSeconds;
    SetOpacity(static_cast<float>(1.0 - fading));
}

// Starts from the stored colours each time, so opacities don't compound from frame to frame.
void FeedbackLabel::SetOpacity(float opacity) {
    if (TextLabel* shown = label.Get()) {
        shown->color = labelColor_;
        shown->color.w *= opacity;
    }
    if (Image* bubble = background.Get()) {
        bubble->color = backgroundColor_;
        bubble->color.w *= opacity;
    }
}

} // namespace buzz
