/*
 * Keeps an object's cached state in step with its place in the tree. It is active in the hierarchy
 * when its own flag is set and its parent, if any, is active there too. A change of flag or parent
 * refreshes the whole affected subtree first and tells the world afterwards, so activation hooks
 * see settled flags.
 */
#include "platform/SceneObject.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace buzz {

SceneObject::SceneObject(World& world, std::string objectName, uint64_t id)
    : name(std::move(objectName)), world_(world), id_(id) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveFlags() {
    const SceneObject* parent = Parent();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // The children's flags follow this one: when it holds, so do theirs.
    if (active == activeInHierarchy_) return;
    // Must be set before the loop, because each child works out its own flag from this one.
    activeInHierarchy_ = active;
    world_.Relist(*this);
    for (Transform* child : transform.Children())
        child->Object().RefreshActiveFlags();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveFlags();
    // Under an inactive parent only the object's own flag changes, so nothing is reported.
    if (was != activeInHierarchy_) world_.ActivationChanged(*this, activeInHierarchy_);
}

// Has to run once the transform holds its new parent, since the refresh reads it from there.
void SceneObject::ParentChanged() {
    const bool was = activeInHierarchy_;
    RefreshActiveFlags();
    if (was != activeInHierarchy_) world_.ActivationChanged(*this, activeInHierarchy_);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // The first of each kind, as a lookup by kind finds it; components stay until their object goes.
    if (!canvas_) canvas_ = dynamic_cast<Canvas*>(component.get());
    if (!uiRect_) uiRect_ = dynamic_cast<UiRect*>(component.get());
    if (!image_) image_ = dynamic_cast<Image*>(component.get());
    if (!button_) button_ = dynamic_cast<Button*>(component.get());
    if (!textLabel_) textLabel_ = dynamic_cast<TextLabel*>(component.get());
    if (!scrollList_) scrollList_ = dynamic_cast<ScrollList*>(component.get());
    if (!animator_) animator_ = dynamic_cast<Animator*>(component.get());
    // Taken before the move, which leaves the pointer null; the world is told last, when owner,
    // cached pointers and list are all in place.
    Component& added = *component;
    components_.push_back(std::move(component));
    world_.Registered(added);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    // For "a/b" the first pass finds child "a" and leaves "b" for the second. Among siblings of
    // the same name only the first is followed, and an empty path gives this object itself.
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (Transform* child : current->transform.Children())
            if (child->Object().name == part) {
                next = &child->Object();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::Parent() const {
    return transform.Parent() ? &transform.Parent()->Object() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    transform.SetParent(parent ? &parent->transform : nullptr, keepWorld);
}

std::string SceneObject::Path() const {
    std::string path = name;
    for (SceneObject* p = Parent(); p; p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

} // namespace buzz
