/*
 * Turns pointer input into taps on world targets. Each frame Step hands presses and releases to
 * Press and Release, which pair them through pointers_, keyed by pointer id; the mouse, fingers
 * and the simulated pointer of Tap share that map. A tap is announced on release, after TargetAt
 * is asked again.
 */
#include "platform/WorldTaps.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TapTarget.h"

namespace buzz {

WorldTaps::WorldTaps(World& world) : world_(world) {
    world.System<UiEvents>();
}

void WorldTaps::Step(double deltaSeconds) {
    (void)deltaSeconds;
    const Input& input = world_.GetInput();
    if (input.MouseDown(0) && !input.mouseStartedOnInterface)
        Press(UiEvents::MousePointer, input.pointerPosition);
    if (input.MouseUp(0)) Release(UiEvents::MousePointer, input.pointerPosition);
    for (const Touch& touch : input.touches) {
        if ((touch.phase == TouchPhase::Began || touch.beganThisFrame) && !touch.startedOnInterface)
            Press(touch.fingerId, touch.position);
        // A cancelled touch passes false, so its press is dropped without a tap.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            Release(touch.fingerId, touch.position, touch.phase == TouchPhase::Ended);
    }
}

TapTarget* WorldTaps::TargetAt(const glm::vec2& screenPoint) const {
    TapTarget* nearest = nullptr;
    float nearestDepth = 0.0f;
    for (TapTarget* target : world_.FindComponents<TapTarget>()) {
        if (!target->TakesTaps()) continue;
        const std::optional<ScreenRect> rect = target->ScreenRectangle();
        if (!rect || !rect->Contains(screenPoint)) continue;
        const float depth = target->Depth();
        // The strict comparison keeps the earlier-created target on a tie: depths 5, 3, 3 pick the
        // second.
        if (!nearest || depth < nearestDepth) {
            nearest = target;
            nearestDepth = depth;
        }
    }
    return nearest;
}

TapTarget* WorldTaps::Press(int pointerId, const glm::vec2& screenPoint) {
    TapTarget* target = TargetAt(screenPoint);
    // A press on empty space clears what an earlier press of this pointer left, so its release
    // cannot tap an old target.
    if (target)
        pointers_[pointerId] = {Ref<TapTarget>(target), screenPoint};
    else
        pointers_.erase(pointerId);
    return target;
}

bool WorldTaps::Release(int pointerId, const glm::vec2& screenPoint, bool tap) {
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    TapTarget* target = it->second.target.Get();
    // The limit is inclusive and measured from start to release: an offset of (24, 32) is exactly
    // 40 pixels and still taps.
    const bool stayed = glm::length(screenPoint - it->second.start) <= MaxTapMove;
    // Erased before onTap runs, so handlers find the press already settled.
    pointers_.erase(it);
    if (!tap || !target || !stayed || TargetAt(screenPoint) != target) return false;
    target->onTap.Announce();
    return true;
}

SceneObject* WorldTaps::Tap(World& world, TapTarget& target, TapOutcome* outcome) {
    if (outcome) *outcome = TapOutcome::None;
    const std::optional<ScreenRect> rect = target.ScreenRectangle();
    if (!rect) {
        Log::Warning("Tap: " + target.Object().Path() + " is not on screen");
        return nullptr;
    }
    const glm::vec2 centre = rect->Center();
    if (world.System<UiEvents>().IsPointerOverControl(centre))
        return UiEvents::DragAt(world, centre, glm::vec2(0.0f), outcome);
    WorldTaps& taps = world.System<WorldTaps>();
    // A nearer target over the centre takes the press, so the object returned may not be the one
    // passed in.
    TapTarget* hit = taps.Press(UiEvents::TapPointer, centre);
    taps.Release(UiEvents::TapPointer, centre);
    return hit ? &hit->Object() : nullptr;
}

} // namespace buzz
