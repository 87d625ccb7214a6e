// The running scene: owns every object, runs the frame in its fixed order, loads scenes
// by name and keeps the objects marked to survive loads.
//   1. the front-end fills Input; scene time advances by the frame time
//   2. new components get OnStart; active ones OnFrame, in creation order
//   3. due sequences and delayed calls, then the Advance systems (tweens, path followers)
//   4. the Physics systems (bodies, trigger events); then OnLateFrame
//   5. removals and a pending scene change take effect
#pragma once
#include "platform/Assert.h"
#include "platform/ComponentsByKind.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Scheduler.h"
#include "platform/ScratchVectors.h"
#include "platform/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace buzz {

/// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World& world)>;

/// A per-world service the frame drives (interface events, tweens, path followers, physics).
class WorldSystem {
  public:
    enum class Phase { Input, Advance, Physics };
    virtual ~WorldSystem() = default;
    virtual Phase FramePhase() const = 0;
    virtual void Step(double deltaSeconds) = 0;
    /// The object is about to be freed (removal or scene change): forget it.
    virtual void Forget(SceneObject& object) { (void)object; }
};

/// A scene load in the background. Progress holds at 0.9 until activation is allowed.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool allowActivation = true;
    bool isDone = false;
    long requestFrame = 0;
};

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of the template under `parent`, placed where the template puts it.
    SceneObject& Copy(const Template& tmpl, SceneObject* parent = nullptr);
    /// A copy of the template at a world position and rotation.
    SceneObject& Copy(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                      SceneObject* parent = nullptr);
    /// Removes the object and its children at the end of this frame (or after `delay` s).
    void Remove(SceneObject& object, double delaySeconds = 0.0);
    /// Gives the OnCreate/OnActivate hooks to everything made since the last flush.
    void FlushCreated();

    // Lookup of active objects, in creation order
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /// An active root by name, or a path "Root/Child" (inactive descendants included).
    SceneObject* Find(std::string_view path) const;
    std::vector<SceneObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }
    /// Objects made so far, removed ones included.
    uint64_t ObjectsMade() const { return nextObjectId_ - 1; }
    template <class T> T* FindComponent() const {
        for (auto& object : objects_)
            if (object->ActiveInHierarchy())
                if (T* found = object->Get<T>()) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& object : objects_)
            if (includeInactive || object->ActiveInHierarchy())
                for (T* component : object->GetAll<T>())
                    found.push_back(component);
        return found;
    }
    /// Calls `visit(T&)` on each component FindComponents<T> would find, in the same
    /// order, without allocating: the world keeps the components of each kind walked.
    /// `visit` must not add or remove components.
    template <class T, class Visit> void ForEachComponent(Visit&& visit, bool includeInactive = false) const {
        const std::vector<Component*>& kind = byKind_.Of<T>(components_);
        const size_t count = kind.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = kind[i];
            if (includeInactive || component->Object().ActiveInHierarchy())
                visit(*static_cast<T*>(component));
            BUZZ_ASSERT(kind.size() == count, "a component came or went during a walk of its kind");
        }
    }

    // Time
    double Time() const { return time_; }
    float FrameTime() const { return frameTime_; }
    long FrameCount() const { return frame_; }
    /// Multiplies the frame time that behaviours and timers see (1 by default); 0 pauses
    /// the scene (a full-screen ad on top of it).
    float timeScale = 1.0f;
    /// Time as the device's clock runs it, whatever the time scale: what keeps going while
    /// the scene is paused (an ad screen's countdown, an ad network's delays).
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledFrameTime() const { return unscaledFrameTime_; }

    /// One frame of `deltaSeconds` (Input must be filled before).
    void Step(double deltaSeconds);
    Input& GetInput() { return input_; }
    Scheduler& GetScheduler() { return scheduler_; }
    /// Sequences and calls whose waits run on unscaled time; the same order and ownership
    /// rules as the scene's scheduler.
    Scheduler& GetUnscaledScheduler() { return unscaledScheduler_; }

    // Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Loads at the end of this frame.
    void LoadScene(std::string_view name);
    /// Prepares in the background; finishes in a later frame once allowActivation is set.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    /// Number of scene loads so far (a test can wait for the next one).
    long SceneLoadCount() const { return sceneLoads_; }

    /// Runs every OnQuit hook (application quit).
    void Quit();

    template <class S> S& System() {
        auto key = std::type_index(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<S>(*this));
        systemIndex_[key] = systems_.size() - 1;
        return static_cast<S&>(*systems_.back());
    }

  private:
    friend class SceneObject;
    void Registered(Component& component);
    void ActivationChanged(SceneObject& object, bool nowActive);
    /// Puts the object's frame components on the live list, or takes them off, as the
    /// object is now live (active in the hierarchy and not removed) or not.
    void Relist(SceneObject& object);
    /// Puts one component on the live list or takes it off.
    void List(Component& component, bool listed);
    /// Runs `hook` on each live frame component made before `bound`, in creation order;
    /// one that goes live ahead of the walk during a hook is reached, one behind it is not.
    template <class Hook> void ForEachLive(uint64_t bound, Hook hook);
    void CollectRemovals(SceneObject& object, std::vector<SceneObject*>& out);
    SceneObject* FindById(uint64_t id) const;
    void ApplyRemovals();
    void ApplySceneChange();
    void FreeObjects(std::vector<SceneObject*>& doomed);
    void RunPhase(WorldSystem::Phase phase, double deltaSeconds);
    void StopSchedulesOf(const Component* component);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    /// The kinds ForEachComponent walks, each kept as components come and go.
    mutable ComponentsByKind byKind_;
    /// The live components that receive frame hooks, in creation order: the frame walks
    /// only these, so the objects of modes not shown cost it nothing, and neither do
    /// started components whose frame hooks do nothing.
    std::vector<Component*> liveFrames_;
    uint64_t liveFramesChanges_ = 0;
    /// Whether the walk that starts components may find one to start: some live component
    /// had not started after the last walk, or the live list changed since it began.
    bool startsPending_ = true;
    uint64_t startsWalkedAt_ = 0;
    std::vector<Component*> pendingCreate_;
    std::vector<SceneObject*> removals_;
    ScratchVectors<SceneObject*> scratch_;
    ScratchVectors<char> flagScratch_;
    Scheduler scheduler_;
    Scheduler unscaledScheduler_;
    Input input_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::map<std::type_index, size_t> systemIndex_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
    double time_ = 0.0;
    float frameTime_ = 0.0f;
    double unscaledTime_ = 0.0;
    float unscaledFrameTime_ = 0.0f;
    long frame_ = 0;
    long sceneLoads_ = 0;
    uint64_t nextObjectId_ = 1;
    uint64_t nextComponentOrder_ = 1;
    int buildDepth_ = 0;
    bool freeing_ = false;
};

} // namespace buzz
