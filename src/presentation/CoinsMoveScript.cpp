#include "presentation/CoinsMoveScript.h"

#include "platform/Image.h"
#include "platform/ReducedMotion.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace buzz {

namespace {

// A screen point in the design units a control lays its children out in.
bool PointIn(const SceneObject& parent, const glm::vec2& screen, glm::vec2& out) {
    const std::optional<ScreenRect> rect = UiRect::RectOf(parent);
    const std::optional<UiRect::Extent> extent = UiRect::ExtentOf(parent);
    if (!rect || !extent || extent->pixelsPerUnit.x <= 0.0f || extent->pixelsPerUnit.y <= 0.0f) return false;
    out = (screen - rect->min) / extent->pixelsPerUnit;
    return true;
}

} // namespace

bool CoinsMoveScript::TargetPoint(glm::vec2& out) const {
    const SceneObject* parent = Object().Parent();
    if (!target || !parent) return false;
    const std::optional<ScreenRect> at = UiRect::RectOf(*target);
    return at && PointIn(*parent, at->Center(), out);
}

void CoinsMoveScript::OnActivate() {
    restScale_ = Object().transform.LocalScale();
    if (const Image* image = Object().Get<Image>()) restAlpha_ = image->color.w;
    check = false;
    ShowImage(false);
    StartSequence(TimeDelay(), "TimeDelay");
}

Sequence CoinsMoveScript::TimeDelay() {
    co_await Wait(DelayTime);
    ShowImage(true);
    if (!ReducedMotion::IsOn()) {
        check = true;
        co_return;
    }
    for (float left = FadeSeconds; left > 0.0f; left -= GetWorld().FrameTime()) {
        SetAlpha(restAlpha_ * left / FadeSeconds);
        co_await NextFrame();
    }
    ShowImage(false);
    SetAlpha(restAlpha_);
}

void CoinsMoveScript::OnFrame() {
    if (!check) return;
    UiRect* rect = Object().Get<UiRect>();
    glm::vec2 goal;
    if (!rect || !TargetPoint(goal)) return;
    // Coins stand at the lower-left corner of their parent, so their place is the parent's point.
    const glm::vec2 toGoal = goal - rect->AnchoredPosition();
    const float distance = glm::length(toGoal);
    const float step = speed * GetWorld().FrameTime();
    if (distance > step) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + toGoal * (step / distance));
        return;
    }
    rect->SetAnchoredPosition(goal);
    check = false;
    StartSequence(ScaleTimeDelay(), "ScaleTimeDelay");
}

void CoinsMoveScript::OnDeactivate() {
    // Taken out mid-bounce: the next start finds the coin at its own size.
    Tween::Kill(Object());
    Object().transform.SetLocalScale(restScale_);
    SetAlpha(restAlpha_);
    check = false;
}

Sequence CoinsMoveScript::ScaleTimeDelay() {
    Tween::PunchScale(Object(), glm::vec3(0.1f), BounceSeconds, 10, 1.0f);
    co_await Wait(BounceSeconds);
    // The punch has returned the scale; a late frame of it must not leave the coin off its size.
    Object().transform.SetLocalScale(restScale_);
    ShowImage(false);
}

void CoinsMoveScript::ShowImage(bool shown) {
    if (Image* image = Object().Get<Image>()) image->enabled = shown;
}

void CoinsMoveScript::SetAlpha(float alpha) {
    if (Image* image = Object().Get<Image>()) image->color.w = alpha;
}

} // namespace buzz
