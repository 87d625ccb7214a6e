/*
 * Keeps the running tweens in one list and moves them on by elapsed time. Start marks the rival
 * tweens of the object as done and adds an entry; Step reads its start value once the delay is
 * over, writes the transform, then erases the done entries and runs the completion calls. Between
 * Steps a killed or replaced tween stays in the list marked done, and Find passes it over, so its
 * id is dead at once.
 */
#include "platform/TweenSystem.h"

#include "platform/SceneObject.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {

/// Offset fraction of a punch at progress t: swings that die away to 0 at t = 1.
float PunchCurve(float t, int vibrato, float elasticity) {
    if (t >= 1.0f) return 0.0f;
    // With vibrato 10, t = 0.25 gives sin(2.5 pi) = 1 and a result of 0.75; t = 0.15 gives -1,
    // which elasticity 0.5 halves before the fade makes it -0.425.
    float swing = std::sin(glm::pi<float>() * static_cast<float>(std::max(vibrato, 1)) * t);
    if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
    return swing * (1.0f - t);
}

} // namespace

// Splits the kinds into scale and position; a new kind counts as position unless it is named here.
bool TweenSystem::SameProperty(Kind a, Kind b) {
    const bool aScale = a == Kind::Scale || a == Kind::Punch;
    const bool bScale = b == Kind::Scale || b == Kind::Punch;
    return aScale == bScale;
}

glm::vec3 TweenSystem::Current(const Entry& entry) {
    Transform& t = entry.object->transform;
    switch (entry.kind) {
    case Kind::Scale:
    case Kind::Punch:
        return t.LocalScale();
    case Kind::MoveWorld:
    case Kind::MoveWorldY:
        return t.Position();
    case Kind::MoveLocal:
        return t.LocalPosition();
    }
    return {};
}

void TweenSystem::Apply(const Entry& entry, float progress) {
    Transform& t = entry.object->transform;
    if (entry.kind == Kind::Punch) {
        t.SetLocalScale(entry.from + entry.value * PunchCurve(progress, entry.vibrato, entry.elasticity));
        return;
    }
    const glm::vec3 v =
        progress >= 1.0f ? entry.value : glm::mix(entry.from, entry.value, EaseValue(entry.ease, progress));
    switch (entry.kind) {
    case Kind::Scale:
        t.SetLocalScale(v);
        break;
    case Kind::MoveWorld:
        t.SetPosition(v);
        break;
    case Kind::MoveWorldY: {
        // Only the height: whatever else moves the object keeps moving it across.
        glm::vec3 position = t.Position();
        position.y = v.y;
        t.SetPosition(position);
        break;
    }
    case Kind::MoveLocal:
        t.SetLocalPosition(v);
        break;
    case Kind::Punch:
        break;
    }
}

uint64_t TweenSystem::Start(SceneObject& object, Kind kind, const glm::vec3& value, float seconds,
                            int vibrato, float elasticity) {
    // Rivals stop now, even if the new tween is given a delay afterwards. This has to come before
    // the start value is read, which a punch put back changes.
    for (Entry& old : entries_) {
        if (old.done || old.object != &object || !SameProperty(old.kind, kind)) continue;
        old.done = true;
        // A punch cut short would leave the scale off its rest value, and the next punch
        // would swing around that: put it back first.
        if (old.kind == Kind::Punch && old.begun) object.transform.SetLocalScale(old.from);
    }
    Entry entry;
    entry.object = &object;
    entry.kind = kind;
    entry.value = value;
    entry.seconds = seconds;
    entry.vibrato = vibrato;
    entry.elasticity = elasticity;
    // Written as a negation so that NaN is caught along with zero and negative times; Step can
    // then divide by seconds.
    if (!(seconds > 0.0f)) {
        entry.from = Current(entry);
        Apply(entry, 1.0f);
        return 0;
    }
    entry.id = nextId_++;
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void TweenSystem::Step(double deltaSeconds) {
    std::vector<std::function<void()>> finished;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.done) continue;
        e.elapsed += deltaSeconds;
        if (e.elapsed < e.delay) continue;
        if (!e.begun) {
            e.begun = true;
            e.from = Current(e);
        }
        // Time past the delay already counts in the frame that begins the tween: with delay 0.5,
        // seconds 2 and elapsed 1.0, progress is 0.25.
        const float progress = static_cast<float>(std::min((e.elapsed - e.delay) / e.seconds, 1.0));
        Apply(e, progress);
        if (progress >= 1.0f) {
            e.done = true;
            if (e.onComplete) finished.push_back(std::move(e.onComplete));
        }
    }
    // The calls were moved out into finished, so erasing their entries first loses nothing, and
    // whatever the calls do to the list disturbs no loop over it.
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
    // Completion calls run last: they may start new tweens on the same objects.
    for (auto& call : finished)
        call();
}

// Entries point straight at the object, so they are erased here rather than marked: even a done
// one would still hold the pointer.
void TweenSystem::Forget(SceneObject& object) {
    std::erase_if(entries_, [&](const Entry& e) { return e.object == &object; });
}

void TweenSystem::KillAll(SceneObject& object) {
    for (Entry& e : entries_)
        if (e.object == &object) e.done = true;
}

TweenSystem::Entry* TweenSystem::Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (Entry& e : entries_)
        if (e.id == id && !e.done) return &e;
    return nullptr;
}

const TweenSystem::Entry* TweenSystem::Find(uint64_t id) const {
    return const_cast<TweenSystem*>(this)->Find(id);
}

// The object stays where the last Step put it, even in mid-punch; only Start puts a punched scale
// back.
void TweenSystem::Kill(uint64_t id) {
    if (Entry* e = Find(id)) e->done = true;
}

bool TweenSystem::IsActive(uint64_t id) const {
    return Find(id) != nullptr;
}

void TweenSystem::SetOnComplete(uint64_t id, std::function<void()> call) {
    if (Entry* e = Find(id)) e->onComplete = std::move(call);
}

void TweenSystem::SetEase(uint64_t id, Ease ease) {
    if (Entry* e = Find(id)) e->ease = ease;
}

void TweenSystem::SetDelay(uint64_t id, float seconds) {
    Entry* e = Find(id);
    // Once the tween has begun, a new delay would shift the progress already made.
    if (!e || e->begun) return;
    e->delay = std::max(seconds, 0.0f);
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

} // namespace buzz
