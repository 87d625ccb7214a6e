/*
 * Each frame turns the elapsed scene time into a share of the starting alpha and passes it down
 * the object's tree.
 */
#include "presentation/FadeAway.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"

#include <algorithm>

namespace buzz {

FadeAway& FadeAway::Start(SceneObject& object, float seconds) {
    FadeAway& fade = object.Add<FadeAway>();
    fade.seconds = seconds;
    return fade;
}

void FadeAway::OnFrame() {
    elapsed_ += GetWorld().FrameTime();
    // With seconds at 2 and 0.5 elapsed the share is 0.75; zero or negative seconds give 0 at once
    // and skip the division.
    const float share = seconds > 0.0f ? std::clamp(1.0f - elapsed_ / seconds, 0.0f, 1.0f) : 0.0f;
    if (share == shown_) return;
    SetShare(Object(), share);
    // Updated after the whole tree is done, because SetShare divides by the old share for each
    // object.
    shown_ = share;
}

// Alphas are scaled from the last share to the new one, so each keeps its own starting value.
void FadeAway::SetShare(SceneObject& object, float share) const {
    // Going from share 0.75 to 0.5 multiplies the alpha by 2/3.
    const auto fade = [&](Color& color) { color.w = shown_ > 0.0f ? color.w * share / shown_ : 0.0f; };
    if (WorldTextLabel* text = object.Get<WorldTextLabel>()) fade(text->color);
    if (TextLabel* label = object.Get<TextLabel>()) fade(label->color);
    if (Image* image = object.Get<Image>()) fade(image->color);
    for (Transform* child : object.transform.Children())
        SetShare(child->Object(), share);
}

} // namespace buzz
