// A thing in a scene: name, tag, active flag, a Transform and its components. Objects
// are made by the World (directly, by a scene builder, or copied from a Template) and
// removed through it at the end of the frame.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class Animator;
class Button;
class Canvas;
class Image;
class ScrollList;
class TextLabel;
class UiRect;
class World;

class SceneObject {
  public:
    SceneObject(World& world, std::string name, uint64_t id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    Transform transform{*this};

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the activate/deactivate hooks of every object whose active-in-hierarchy changes.
    void SetActive(bool active);

    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* Get() const {
        for (auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }
    /// This object's component, or the first one found depth-first among its descendants.
    template <class T> T* GetInChildren(bool includeInactive = true) const {
        if (T* own = Get<T>()) return own;
        for (Transform* child : transform.Children())
            if (includeInactive || child->Object().ActiveSelf())
                if (T* found = child->Object().GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// A direct child by name, or a descendant by a path "a/b/c".
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, bool keepWorld = true);
    /// "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    World& GetWorld() const { return world_; }
    uint64_t Id() const { return id_; }
    bool IsRemoved() const { return removeRequested_; }
    bool KeepsAcrossLoads() const { return keepAcrossLoads_; }
    /// Keeps this object (a root) when another scene loads.
    void KeepAcrossLoads() { keepAcrossLoads_ = true; }

    const std::shared_ptr<int>& Life() const { return life_; }

  private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    /// Recomputes the cached active-in-hierarchy flag of this object and its descendants.
    void RefreshActiveFlags();
    void ParentChanged();

    World& world_;
    uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removeRequested_ = false;
    bool keepAcrossLoads_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // The parts the interface layout asks for many times a frame, found once as they come.
    Canvas* canvas_ = nullptr;
    UiRect* uiRect_ = nullptr;
    Image* image_ = nullptr;
    // And the ones the interface's drawing asks each control for every frame.
    Button* button_ = nullptr;
    TextLabel* textLabel_ = nullptr;
    ScrollList* scrollList_ = nullptr;
    Animator* animator_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <> inline Canvas* SceneObject::Get<Canvas>() const {
    return canvas_;
}
template <> inline UiRect* SceneObject::Get<UiRect>() const {
    return uiRect_;
}
template <> inline Image* SceneObject::Get<Image>() const {
    return image_;
}
template <> inline Button* SceneObject::Get<Button>() const {
    return button_;
}
template <> inline TextLabel* SceneObject::Get<TextLabel>() const {
    return textLabel_;
}
template <> inline ScrollList* SceneObject::Get<ScrollList>() const {
    return scrollList_;
}
template <> inline Animator* SceneObject::Get<Animator>() const {
    return animator_;
}

template <class T> Ref<T>::Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<SceneObject, T>)
        life_ = target->Life();
    else
        life_ = target->Object().Life();
    target_ = target;
}

} // namespace buzz
