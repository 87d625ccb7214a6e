// A part attached to a scene object. The world calls its hooks: OnCreate when it is
// created (or when its object first becomes active), OnActivate/OnDeactivate as its
// object's active-in-hierarchy changes, OnStart before its first frame, OnFrame and
// OnLateFrame every frame, OnRemove when its object is removed, OnQuit at exit.
#pragma once
#include <cstdint>

namespace buzz {

class SceneObject;
class Transform;
class World;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    /// A disabled component keeps its state but gets no OnStart/OnFrame/OnLateFrame.
    bool enabled = true;
    bool IsCreated() const { return created_; }
    /// True while the object is active in the hierarchy and not removed.
    bool IsLive() const;

  protected:
    /// Only components made with frames in mind get OnStart/OnFrame/OnLateFrame; plain
    /// data components (labels, shapes, volumes) stay out of the per-frame walk.
    explicit Component(bool receivesFrames) : receivesFrames_(receivesFrames) {}

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    // The plain hooks note that they were not overridden: a started component with
    // neither leaves the frame's walk.
    virtual void OnFrame() { plainFrame_ = true; }
    virtual void OnLateFrame() { plainLateFrame_ = true; }
    virtual void OnDeactivate() {}
    virtual void OnRemove() {}
    /// A physics volume of `other` entered a trigger volume of this object, or this
    /// object's volume entered a trigger of `other`.
    virtual void OnVolumeEnter(SceneObject& other) { (void)other; }
    virtual void OnQuit() {}

  private:
    friend class World;
    friend class SceneObject;
    friend class PhysicsSystem; // delivers OnVolumeEnter
    SceneObject* object_ = nullptr;
    uint64_t order_ = 0;
    bool created_ = false;
    bool started_ = false;
    bool awaitingFlush_ = false;
    bool receivesFrames_ = false;
    bool listed_ = false; ///< in the world's list of live frame components
    bool plainFrame_ = false;
    bool plainLateFrame_ = false;
};

} // namespace buzz
