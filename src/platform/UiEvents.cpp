/*
 * Finds which control lies under a pointer and follows each pointer from press to release. Step
 * feeds the mouse and the touches into Press, Move and Release under their pointer ids; Tap, Drag
 * and DragAt send made-up presses down the same path. Press stores the button and list it landed
 * on in pointers_, Move may turn the press into a list drag that gives up the button, and Release
 * clears the entry before it clicks. ControlAt does the hit test, and HandlerOf climbs from the
 * hit to the button that answers for it.
 */
#include "platform/UiEvents.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ScrollList.h"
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
    if (const ScrollList* list = object.Get<ScrollList>(); list && list->enabled) return true;
    const Button* button = object.Get<Button>();
    return button && button->enabled;
}

// Draw order is depth-first, parents before children: the last hit is the top-most.
void HitInOrder(SceneObject& object, const glm::vec2& point, SceneObject*& top) {
    if (TakesTaps(object))
        if (auto rect = UiRect::RectOf(object); rect && rect->Contains(point)) top = &object;
    // Rows scrolled out of a list are out of reach.
    if (const ScrollList* list = object.Get<ScrollList>(); list && list->enabled)
        if (auto rect = UiRect::RectOf(object); !rect || !rect->Contains(point)) return;
    for (Transform* child : object.transform.Children())
        if (child->Object().ActiveSelf() && !child->Object().IsRemoved())
            HitInOrder(child->Object(), point, top);
}

// A nested canvas is reached while walking the outer one; as a root too, it would be tested a
// second time, by its own sort order.
bool HasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        if (parent->Get<Canvas>()) return true;
    return false;
}

} // namespace

void UiEvents::Step(double deltaSeconds) {
    (void)deltaSeconds;
    Input& input = world_.GetInput();
    // Down, held and up are handled in this order, so a click that begins and ends within one
    // frame still works as a press and a release.
    if (input.MouseDown(0)) {
        input.mouseStartedOnInterface = Press(MousePointer, input.pointerPosition) != nullptr;
        // Press stores an entry only for a button or a list, so a plain panel counts as interface
        // but not as a control.
        input.mouseStartedOnControl = pointers_.contains(MousePointer);
    }
    if (input.MouseHeld(0)) Move(MousePointer, input.pointerPosition);
    if (input.MouseUp(0)) Release(MousePointer, input.pointerPosition);
    if (input.wheelDelta != 0.0f)
        if (ScrollList* list = ScrollList::Of(ControlAt(input.pointerPosition)))
            list->ScrollBy(-input.wheelDelta * list->wheelStep); // away from the user shows what is above
    for (Touch& touch : input.touches) {
        // A tap that went down and up between two frames arrives already ended.
        if (touch.phase == TouchPhase::Began || touch.beganThisFrame) {
            touch.startedOnInterface = Press(touch.fingerId, touch.position) != nullptr;
            touch.startedOnControl = pointers_.contains(touch.fingerId);
        }
        if (touch.phase == TouchPhase::Moved) Move(touch.fingerId, touch.position);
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
    // Higher sort orders are walked later and so win the hit; among equal ones the later found
    // wins. Orders 0, 10, 0 are walked as 0, 0, 10.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    SceneObject* top = nullptr;
    for (Canvas* canvas : roots)
        HitInOrder(canvas->Object(), screenPoint, top);
    return top;
}

// A disabled button is passed over and the climb goes on. The nearest canvas ends it, after its
// own button has been tried.
Button* UiEvents::HandlerOf(SceneObject* hit) const {
    for (SceneObject* object = hit; object; object = object->Parent()) {
        if (Button* button = object->Get<Button>(); button && button->enabled) return button;
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

SceneObject* UiEvents::TakerAt(const glm::vec2& screenPoint) const {
    SceneObject* hit = ControlAt(screenPoint);
    Button* handler = HandlerOf(hit);
    return handler ? &handler->Object() : hit;
}

SceneObject* UiEvents::Press(int pointerId, const glm::vec2& screenPoint) {
    SceneObject* hit = ControlAt(screenPoint);
    // A pointer that goes down again lost its release (a window that missed it): the button
    // it held lets go unclicked, so it does not keep its pressed look for good.
    if (auto held = pointers_.find(pointerId); held != pointers_.end()) {
        if (Button* button = held->second.button.Get()) button->NotifyRelease();
        pointers_.erase(held);
    }
    Pointer pointer;
    pointer.start = pointer.last = screenPoint;
    pointer.list = Ref<ScrollList>(ScrollList::Of(hit));
    if (Button* button = HandlerOf(hit)) {
        pointer.button = Ref<Button>(button);
        button->NotifyPress();
    }
    if (pointer.button || pointer.list) pointers_[pointerId] = pointer;
    return hit;
}

void UiEvents::Move(int pointerId, const glm::vec2& screenPoint) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    Pointer& pointer = it->second;
    ScrollList* list = pointer.list.Get();
    const std::optional<UiRect::Extent> extent = list ? UiRect::ExtentOf(list->Object()) : std::nullopt;
    if (!extent || extent->pixelsPerUnit.y <= 0.0f) return;
    // Distance from the press in the list's units, in any direction. At 2 pixels per unit and a
    // threshold of 10, a move of 10 pixels is 5 units and leaves the press a click; 30 pixels are
    // 15 units and start the drag, which scrolls by all 15 if they were vertical, since last is
    // still the press point.
    const glm::vec2 moved = (screenPoint - pointer.start) / extent->pixelsPerUnit;
    if (!pointer.dragging && glm::length(moved) > list->dragThreshold) {
        pointer.dragging = true;
        if (Button* button = pointer.button.Get()) button->NotifyRelease();
        pointer.button = nullptr;
    }
    if (!pointer.dragging) return;
    // From the press on, so the rows stay under the finger that drags them.
    list->ScrollBy((screenPoint.y - pointer.last.y) / extent->pixelsPerUnit.y);
    pointer.last = screenPoint;
}

TapOutcome UiEvents::Release(int pointerId, const glm::vec2& screenPoint, bool click) {
    const TapOutcome outcome = ReleaseButton(pointerId, screenPoint, click);
    lastReleasePointer_ = pointerId;
    // Recorded after the listeners have run, so during them LastOutcome still tells of the release
    // before.
    lastReleaseOutcome_ = outcome;
    return outcome;
}

TapOutcome UiEvents::ReleaseButton(int pointerId, const glm::vec2& screenPoint, bool click) {
    // The release may lie further off than the last Move saw; a quick swipe thus becomes a drag
    // instead of a click. A cancelled press skips this.
    if (click) Move(pointerId, screenPoint);
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return TapOutcome::None;
    Button* button = it->second.button.Get();
    // Erased before the button is told, so its listeners find this pointer already up.
    pointers_.erase(it);
    if (!button) return TapOutcome::None;
    // Compared by handler, so sliding from a button's icon to its label still counts, and worked
    // out before NotifyRelease can change what lies under the point.
    const bool stillOver = HandlerOf(ControlAt(screenPoint)) == button;
    button->NotifyRelease();
    if (!click || !stillOver) return TapOutcome::None;
    if (button->Click()) return TapOutcome::Clicked;
    return button->TapWhileDisabled() ? TapOutcome::Disabled : TapOutcome::None;
}

TapOutcome UiEvents::LastOutcome(int pointerId) const {
    return pointerId == lastReleasePointer_ ? lastReleaseOutcome_ : TapOutcome::None;
}

SceneObject* UiEvents::Tap(World& world, SceneObject& control, TapOutcome* outcome) {
    return Drag(world, control, glm::vec2(0.0f), outcome);
}

SceneObject* UiEvents::Drag(World& world, SceneObject& control, glm::vec2 by, TapOutcome* outcome) {
    if (outcome) *outcome = TapOutcome::None;
    const auto rect = UiRect::RectOf(control);
    if (!rect) {
        Log::Warning("Tap: " + control.Path() + " is not an interface control");
        return nullptr;
    }
    // Inner lists scroll first, then those around them. The search starts at the parent, so a
    // control that is itself a list is not asked to reveal itself.
    for (ScrollList* list = ScrollList::Of(control.Parent()); list;
         list = ScrollList::Of(list->Object().Parent()))
        list->Reveal(control);
    // Measured again, since the scrolling may have moved the control.
    return DragAt(world, UiRect::RectOf(control)->Center(), by, outcome);
}

SceneObject* UiEvents::DragAt(World& world, glm::vec2 centre, glm::vec2 by, TapOutcome* outcome) {
    if (outcome) *outcome = TapOutcome::None;
    UiEvents& events = world.System<UiEvents>();
    SceneObject* hit = events.Press(TapPointer, centre);
    constexpr int steps = 4; // as a finger moves over a few frames
    // Covers a quarter, half and three quarters of the way, and Release does the rest: for 80
    // pixels that is 20, 40, 60 and then 80.
    for (int step = 1; step < steps; ++step)
        events.Move(TapPointer, centre + by * (static_cast<float>(step) / static_cast<float>(steps)));
    const TapOutcome did = events.Release(TapPointer, centre + by);
    if (outcome) *outcome = did;
    Button* handler = events.HandlerOf(hit);
    return handler ? &handler->Object() : hit;
}

} // namespace buzz
