/*
 * Owns the scene objects and drives them frame by frame. New components wait in a pending list
 * until FlushCreated runs their creation hooks, and removed objects are marked at once but freed
 * at the end of Step, so pointers stay valid while hooks run. Frame hooks go through liveFrames_,
 * a list sorted by creation order that may change during a walk. Scene changes are also held until
 * the end of Step, after removals.
 */
#include "platform/World.h"

#include "platform/Assert.h"

#include <algorithm>

namespace buzz {

namespace {
/// Scene names come from our own code (the front-ends check the ones a user gives).
std::string UnknownScene(std::string_view name) {
    return "no scene builder is registered as \"" + std::string(name) + "\"";
}
} // namespace

World::World() = default;

World::~World() {
    // Free everything through the normal path so systems and schedulers let go first.
    std::vector<SceneObject*> all;
    for (auto& object : objects_)
        all.push_back(object.get());
    FreeObjects(all);
}

// New objects go at the end with the next id, which keeps objects_ sorted by id; FindById searches
// by halves and needs that order.
SceneObject& World::Create(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextObjectId_++));
    SceneObject& object = *objects_.back();
    if (parent) object.transform.SetParent(&parent->transform, false);
    return object;
}

// The raised build depth holds back FlushCreated until the template has finished, so OnCreate
// meets a complete object. In nested copies only the outermost one flushes.
SceneObject& World::Copy(const Template& tmpl, SceneObject* parent) {
    ++buildDepth_;
    SceneObject& root = Create("", parent);
    if (tmpl) tmpl(root);
    --buildDepth_;
    if (buildDepth_ == 0) FlushCreated();
    return root;
}

SceneObject& World::Copy(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent) {
    ++buildDepth_;
    SceneObject& root = Create("", parent);
    if (tmpl) tmpl(root);
    // Set after the template, which may move the root itself, and before the flush, so OnCreate
    // sees the final place.
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    --buildDepth_;
    if (buildDepth_ == 0) FlushCreated();
    return root;
}

void World::Registered(Component& component) {
    component.order_ = nextComponentOrder_++;
    // Tells ActivationChanged to leave this component to the flush, which would otherwise find its
    // creation hook already run.
    component.awaitingFlush_ = true;
    components_.push_back(&component);
    byKind_.Added(component);
    // The newest component comes last in creation order.
    if (component.receivesFrames_ && component.IsLive()) {
        component.listed_ = true;
        liveFrames_.push_back(&component);
        ++liveFramesChanges_;
    }
    pendingCreate_.push_back(&component);
}

// Brings the object's entries in liveFrames_ in line with its state. Components whose two frame
// hooks are both known to do nothing stay off the list even when live.
void World::Relist(SceneObject& object) {
    const bool live = object.ActiveInHierarchy() && !object.removeRequested_;
    for (auto& owned : object.components_) {
        Component& component = *owned;
        if (component.receivesFrames_)
            List(component, live && !(component.plainFrame_ && component.plainLateFrame_));
    }
}

// Keeps the list sorted by order_ and counts the change, which is how ForEachLive notices that its
// index may no longer fit.
void World::List(Component& component, bool listed) {
    if (component.listed_ == listed) return;
    const auto at = std::lower_bound(liveFrames_.begin(), liveFrames_.end(), component.order_,
                                     [](const Component* c, uint64_t order) { return c->order_ < order; });
    if (listed)
        liveFrames_.insert(at, &component);
    else
        liveFrames_.erase(at);
    component.listed_ = listed;
    ++liveFramesChanges_;
}

// Visits live components in creation order, leaving out those with an order of `bound` or more. If
// the list holds orders 5, 7 and 9 and the hook for 7 takes out 5, the search for the first order
// above 7 gives index 1, so 9 is next and is not skipped.
template <class Hook> void World::ForEachLive(uint64_t bound, Hook hook) {
    size_t i = 0;
    while (i < liveFrames_.size() && liveFrames_[i]->order_ < bound) {
        Component& component = *liveFrames_[i];
        const uint64_t order = component.order_;
        const uint64_t changes = liveFramesChanges_;
        hook(component);
        if (changes == liveFramesChanges_) {
            ++i;
            continue;
        }
        // The hook changed the list: go on after this component's place in it.
        i = static_cast<size_t>(
            std::upper_bound(liveFrames_.begin(), liveFrames_.end(), order,
                             [](uint64_t o, const Component* c) { return o < c->order_; }) -
            liveFrames_.begin());
    }
}

void World::FlushCreated() {
    if (buildDepth_ > 0) return;
    // Hooks may create more objects; those join the end of the list and flush here too.
    for (size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* component = pendingCreate_[i];
        // FreeObjects blanks the entries of freed components.
        if (!component) continue;
        component->awaitingFlush_ = false;
        // A component that is not live is dropped from the list uncreated; ActivationChanged
        // creates it when its object becomes active. The created_ test also stops a pass started
        // from within a hook from creating one twice.
        if (!component->IsLive() || component->created_) continue;
        component->created_ = true;
        component->OnCreate();
        // Asked again because OnCreate may have switched the object off or removed it.
        if (component->IsLive()) component->OnActivate();
    }
    pendingCreate_.clear();
}

void World::ActivationChanged(SceneObject& root, bool nowActive) {
    // The objects are gathered before any hook runs, since hooks may change the hierarchy.
    // Children are pushed in reverse so that parents come before children and siblings keep their
    // order. A child switched off itself is left out with all below it, as its state does not
    // change.
    ScratchVectors<SceneObject*>::Lease affected(scratch_);
    {
        ScratchVectors<SceneObject*>::Lease stack(scratch_);
        stack->push_back(&root);
        while (!stack->empty()) {
            SceneObject* object = stack->back();
            stack->pop_back();
            affected->push_back(object);
            const auto& children = object->transform.Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if ((*it)->Object().ActiveSelf()) stack->push_back(&(*it)->Object());
        }
    }
    for (SceneObject* object : *affected) {
        if (object->removeRequested_) continue;
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component* component = object->components_[i].get();
            if (nowActive) {
                if (component->awaitingFlush_) continue; // the coming flush creates it
                // An earlier hook may have switched the object off again, and then the rest of its
                // components must not be activated.
                if (!object->ActiveInHierarchy()) break;
                if (!component->created_) {
                    component->created_ = true;
                    component->OnCreate();
                }
                if (object->ActiveInHierarchy()) component->OnActivate();
            } else if (component->created_) {
                StopSchedulesOf(component);
                component->OnDeactivate();
            }
        }
    }
}

// The subtree is marked and its schedules stopped at once, but the memory stays until
// ApplyRemovals. A delayed removal runs on scaled time and does nothing if the object has gone by
// then.
void World::Remove(SceneObject& object, double delaySeconds) {
    if (object.removeRequested_) return;
    if (delaySeconds > 0.0) {
        // By id, which keeps the call small enough to need no allocation of its own.
        scheduler_.CallLater(nullptr, {}, delaySeconds, [this, id = object.id_] {
            if (SceneObject* target = FindById(id)) Remove(*target);
        });
        return;
    }
    ScratchVectors<SceneObject*>::Lease subtree(scratch_);
    CollectRemovals(object, *subtree);
    for (SceneObject* doomed : *subtree) {
        doomed->removeRequested_ = true;
        // Must follow the mark, which Relist reads to take the components off the live list.
        Relist(*doomed);
        for (auto& component : doomed->components_)
            StopSchedulesOf(component.get());
    }
    // Only the top object is queued; its subtree is collected again when it is freed, so children
    // attached in the meantime go with it.
    removals_.push_back(&object);
}

SceneObject* World::FindById(uint64_t id) const {
    // Objects are kept in creation order, so their ids ascend.
    const auto found = std::lower_bound(
        objects_.begin(), objects_.end(), id,
        [](const std::unique_ptr<SceneObject>& object, uint64_t wanted) { return object->id_ < wanted; });
    return found != objects_.end() && (*found)->id_ == id ? found->get() : nullptr;
}

void World::CollectRemovals(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform.Children())
        CollectRemovals(child->Object(), out);
}

void World::ApplyRemovals() {
    // Removal hooks may queue more objects, so this repeats until none are left. The queue is
    // swapped out first, which keeps new requests apart from the batch being freed.
    while (!removals_.empty()) {
        ScratchVectors<SceneObject*>::Lease roots(scratch_);
        roots->swap(removals_);
        ScratchVectors<SceneObject*>::Lease doomed(scratch_);
        for (SceneObject* root : *roots)
            CollectRemovals(*root, *doomed);
        FreeObjects(*doomed);
    }
}

// Frees a batch in fixed stages: mark, run hooks, let systems and schedulers forget, clear the
// lists, detach, destroy. Duplicates are expected: removing a child and then its parent in one
// frame lists the child twice.
void World::FreeObjects(std::vector<SceneObject*>& doomed) {
    if (doomed.empty()) return;
    // Each once, in creation order; `byAddress` answers whether an object is among them.
    ScratchVectors<SceneObject*>::Lease byAddress(scratch_);
    byAddress->assign(doomed.begin(), doomed.end());
    std::sort(byAddress->begin(), byAddress->end());
    byAddress->erase(std::unique(byAddress->begin(), byAddress->end()), byAddress->end());
    const auto isDoomed = [&byAddress](const SceneObject* object) {
        return std::binary_search(byAddress->begin(), byAddress->end(), object);
    };
    doomed.assign(byAddress->begin(), byAddress->end());
    std::sort(doomed.begin(), doomed.end(), [](SceneObject* a, SceneObject* b) { return a->id_ < b->id_; });
    // Every doomed object is marked before any hook runs, so a hook that removes another
    // of them does not queue an object that is about to be freed.
    ScratchVectors<char>::Lease wasActive(flagScratch_);
    for (SceneObject* object : doomed) {
        // Noted before the hooks run, as they may change activity, and used below to decide who
        // gets OnDeactivate.
        wasActive->push_back(object->ActiveInHierarchy());
        object->removeRequested_ = true;
        for (auto& component : object->components_)
            component->listed_ = false;
    }
    std::erase_if(liveFrames_, [](const Component* c) { return !c->listed_; });
    ++liveFramesChanges_;
    // Hooks first, while everything still exists; they may ask for more removals.
    for (size_t d = 0; d < doomed.size(); ++d) {
        SceneObject* object = doomed[d];
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component* component = object->components_[i].get();
            StopSchedulesOf(component);
            // A component that never had OnCreate gets no OnRemove either.
            if (!component->created_) continue;
            if ((*wasActive)[d]) component->OnDeactivate();
            component->OnRemove();
            // Stopped a second time because the two hooks may have started new schedules.
            StopSchedulesOf(component);
        }
    }
    for (SceneObject* object : doomed)
        for (auto& system : systems_)
            system->Forget(*object);
    scheduler_.Sweep();
    unscaledScheduler_.Sweep();

    // Components are marked rather than looked up: removals happen many times a minute
    // (drops, pop-ups) while the lists hold thousands of entries.
    for (SceneObject* object : doomed)
        for (auto& component : object->components_)
            component->object_ = nullptr;
    const auto dead = [](Component* c) { return c && !c->object_; };
    std::erase_if(components_, dead);
    byKind_.Drop(dead);
    // Blanked instead of erased, so the other entries keep their index.
    for (Component*& pending : pendingCreate_)
        if (dead(pending)) pending = nullptr;
    // The null was only a mark for the sweeps above; each component gets its object back before it
    // is destroyed.
    for (SceneObject* object : doomed)
        for (auto& component : object->components_)
            component->object_ = object;

    for (SceneObject* object : doomed) {
        Transform* parent = object->transform.Parent();
        // Detached from a parent that lives on, which would otherwise keep a child that no longer
        // exists. Parents within the batch go too and need no such step.
        if (parent && !isDoomed(&parent->Object())) object->transform.SetParent(nullptr, false);
    }
    std::erase_if(objects_,
                  [&](const std::unique_ptr<SceneObject>& object) { return isDoomed(object.get()); });
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto& object : objects_)
        if (object->tag == tag && !object->removeRequested_ && object->ActiveInHierarchy())
            found.push_back(object.get());
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto& object : objects_)
        if (object->tag == tag && !object->removeRequested_ && object->ActiveInHierarchy())
            return object.get();
    return nullptr;
}

// For "A/B/C" each root named A is asked for the child "B/C" until one has it. Only a path without
// a slash requires the root to be active here.
SceneObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto& object : objects_) {
        if (object->transform.Parent() || object->name != rootName || object->removeRequested_) continue;
        if (slash == std::string_view::npos) {
            if (object->ActiveInHierarchy()) return object.get();
            continue;
        }
        if (SceneObject* found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (auto& object : objects_)
        if (!object->transform.Parent() && !object->removeRequested_) roots.push_back(object.get());
    return roots;
}

void World::RunPhase(WorldSystem::Phase phase, double deltaSeconds) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->FramePhase() == phase) systems_[i]->Step(deltaSeconds);
}

void World::Step(double deltaSeconds) {
    const double dt = deltaSeconds * timeScale;
    time_ += dt;
    frameTime_ = static_cast<float>(dt);
    ++frame_;
    unscaledTime_ += deltaSeconds;
    unscaledFrameTime_ = static_cast<float>(deltaSeconds);
    // The clocks are set before the flush, so schedules made in OnCreate count from this frame's
    // time.
    scheduler_.SetClock(time_, frame_);
    unscaledScheduler_.SetClock(unscaledTime_, frame_);
    FlushCreated();

    RunPhase(WorldSystem::Phase::Input, dt);

    // Components made during the frame start next frame. The walk that starts them is left
    // out while every live component has started and the live list has stayed as it was.
    const uint64_t bound = nextComponentOrder_;
    if (startsPending_ || startsWalkedAt_ != liveFramesChanges_) {
        // Saved before the walk, so a list change made by an OnStart hook brings another walk next
        // frame.
        startsWalkedAt_ = liveFramesChanges_;
        bool pending = false;
        ForEachLive(bound, [&pending](Component& c) {
            if (c.created_ && !c.started_ && c.enabled) {
                c.started_ = true;
                c.OnStart();
            }
            // A disabled or uncreated component keeps the walk coming back each frame until it has
            // started.
            if (!c.started_) pending = true;
        });
        startsPending_ = pending;
    }
    // A hook found to do nothing is not called again: a component keeps the hooks it has.
    ForEachLive(bound, [](Component& c) {
        if (c.started_ && c.enabled && !c.plainFrame_) c.OnFrame();
    });

    scheduler_.Advance(time_, frame_);
    unscaledScheduler_.Advance(unscaledTime_, frame_);
    RunPhase(WorldSystem::Phase::Advance, dt);

    RunPhase(WorldSystem::Phase::Physics, dt);
    ForEachLive(bound, [this](Component& c) {
        if (!c.started_ || !c.enabled) return;
        if (!c.plainLateFrame_) c.OnLateFrame();
        if (c.plainFrame_ && c.plainLateFrame_) List(c, false);
    });

    ApplyRemovals();
    for (auto& load : backgroundLoads_) {
        // A load requested during frame 10 waits until frame 11, where it reaches 0.9 and, if
        // activation is allowed, may change the scene in that same step. A scene already pending
        // goes first.
        if (frame_ <= load->requestFrame) continue;
        load->progress = std::max(load->progress, 0.9f);
        if (load->allowActivation && pendingScene_.empty()) pendingScene_ = load->sceneName;
    }
    ApplySceneChange();
    FlushCreated();
    scheduler_.Sweep();
    unscaledScheduler_.Sweep();
}

void World::StopSchedulesOf(const Component* component) {
    scheduler_.StopAllOf(component);
    unscaledScheduler_.StopAllOf(component);
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

// Only notes the name; the change happens at the end of Step, and a later call before then
// replaces it.
void World::LoadScene(std::string_view name) {
    BUZZ_ASSERT(HasScene(name), UnknownScene(name));
    if (!HasScene(name)) return;
    pendingScene_ = std::string(name);
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    load->requestFrame = frame_;
    BUZZ_ASSERT(HasScene(name), UnknownScene(name));
    if (!HasScene(name)) return load;
    backgroundLoads_.push_back(load);
    return load;
}

void World::ApplySceneChange() {
    if (pendingScene_.empty()) return;
    // Cleared before any hook or builder runs, so a scene they ask for is kept for the next step.
    const std::string name = std::exchange(pendingScene_, {});
    std::vector<SceneObject*> doomed;
    for (auto& object : objects_) {
        SceneObject* root = object.get();
        // The flag of the topmost object decides for its whole tree.
        while (root->Parent())
            root = root->Parent();
        if (!root->keepAcrossLoads_) doomed.push_back(object.get());
    }
    FreeObjects(doomed);
    // Objects that the removal hooks asked to remove are freed before the new scene is built.
    ApplyRemovals();

    ++buildDepth_;
    scenes_.at(name)(*this);
    --buildDepth_;
    activeScene_ = name;
    ++sceneLoads_;
    for (auto& load : backgroundLoads_)
        if (load->sceneName == name && load->allowActivation) {
            load->progress = 1.0f;
            load->isDone = true;
        }
    std::erase_if(backgroundLoads_, [](const std::shared_ptr<SceneLoad>& load) { return load->isDone; });
    // Flushed after activeScene_ is set, so OnCreate hooks already see the new scene as the active
    // one.
    FlushCreated();
}

void World::Quit() {
    // The count is taken once, so components added by OnQuit hooks are not told to quit.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (components_[i]->created_) components_[i]->OnQuit();
}

} // namespace buzz
