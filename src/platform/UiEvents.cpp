#include "platform/UiEvents.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"

#include <algorithm>

namespace buzz {
namespace {

bool TakesTaps(const SceneObject& object) {
    if (const Image* image = object.Get<Image>(); image && image->enabled && image->raycastTarget)
        return true;
    if (const TextLabel* label = object.Get<TextLabel>(); label && label->enabled && label->raycastTarget)
        return true;
    const Button* button = object.Get<Button>();
    return button && button->enabled;
}

// Draw order is depth-first, parents before children: the last hit is the top-most.
void HitInOrder(SceneObject& object, const glm::vec2& point, SceneObject*& top) {
    if (TakesTaps(object))
        if (auto rect = UiRect::RectOf(object); rect && rect->Contains(point)) top = &object;
    for (Transform* child : object.transform.Children())
        if (child->Object().ActiveSelf() && !child->Object().IsRemoved())
            HitInOrder(child->Object(), point, top);
}

bool HasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        if (parent->Get<Canvas>()) return true;
    return false;
}

} // namespace

void UiEvents::Step(double deltaSeconds) {
    (void)deltaSeconds;
    const Input& input = world_.GetInput();
    if (input.MouseDown(0)) Press(MousePointer, input.pointerPosition);
    if (input.MouseUp(0)) Release(MousePointer, input.pointerPosition);
    for (const Touch& touch : input.touches) {
        // A tap that went down and up between two frames arrives already ended.
        if (touch.phase == TouchPhase::Began || touch.beganThisFrame) Press(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Ended)
            Release(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Canceled)
            Release(touch.fingerId, touch.position, false);
    }
}

SceneObject* UiEvents::ControlAt(const glm::vec2& screenPoint) const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world_.FindComponents<Canvas>())
        if (canvas->enabled && !canvas->Object().IsRemoved() && !HasCanvasAbove(canvas->Object()))
            roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    SceneObject* top = nullptr;
    for (Canvas* canvas : roots)
        HitInOrder(canvas->Object(), screenPoint, top);
    return top;
}

Button* UiEvents::HandlerOf(SceneObject* hit) const {
    for (SceneObject* object = hit; object; object = object->Parent()) {
        if (Button* button = object->Get<Button>(); button && button->enabled) return button;
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

SceneObject* UiEvents::Press(int pointerId, const glm::vec2& screenPoint) {
    SceneObject* hit = ControlAt(screenPoint);
    pressed_.erase(pointerId);
    if (Button* button = HandlerOf(hit)) {
        pressed_[pointerId] = Ref<Button>(button);
        button->NotifyPress();
    }
    return hit;
}

TapOutcome UiEvents::Release(int pointerId, const glm::vec2& screenPoint, bool click) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return TapOutcome::None;
    Button* button = it->second.Get();
    pressed_.erase(it);
    if (!button) return TapOutcome::None;
    const bool stillOver = HandlerOf(ControlAt(screenPoint)) == button;
    button->NotifyRelease();
    if (!click || !stillOver) return TapOutcome::None;
    if (button->Click()) return TapOutcome::Clicked;
    return button->TapWhileDisabled() ? TapOutcome::Disabled : TapOutcome::None;
}

SceneObject* UiEvents::Tap(World& world, SceneObject& control, TapOutcome* outcome) {
    if (outcome) *outcome = TapOutcome::None;
    const auto rect = UiRect::RectOf(control);
    if (!rect) {
        Log::Warning("Tap: " + control.Path() + " is not an interface control");
        return nullptr;
    }
    UiEvents& events = world.System<UiEvents>();
    const glm::vec2 centre = rect->Center();
    SceneObject* hit = events.Press(TapPointer, centre);
    const TapOutcome did = events.Release(TapPointer, centre);
    if (outcome) *outcome = did;
    Button* handler = events.HandlerOf(hit);
    return handler ? &handler->Object() : hit;
}

} // namespace buzz
