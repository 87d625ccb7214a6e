#include "platform/PhysicsSystem.h"

#include "platform/Body.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {

constexpr float kEpsilon = 1e-6f;

bool SphereSphere(const Volume::Placed& a, const Volume::Placed& b) {
    const glm::vec3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

bool SphereBox(const Volume::Placed& sphere, const Volume::Placed& box) {
    const glm::vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    const glm::vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const glm::vec3 d = local - nearest;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

// Separating axis test of two turned boxes: the 3 + 3 face axes and the 9 edge crossings.
bool BoxBox(const Volume::Placed& a, const Volume::Placed& b) {
    const glm::mat3 r = glm::transpose(a.axes) * b.axes; // b's axes in a's frame (columns)
    const glm::vec3 t = glm::transpose(a.axes) * (b.center - a.center);
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            absR[j][i] = std::abs(r[j][i]) + kEpsilon;
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    // R(i, j) = a's axis i dotted with b's axis j = r[j][i].
    auto R = [&](int i, int j) { return r[j][i]; };
    auto A = [&](int i, int j) { return absR[j][i]; };
    for (int i = 0; i < 3; ++i) {
        const float rb = eb.x * A(i, 0) + eb.y * A(i, 1) + eb.z * A(i, 2);
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * A(0, j) + ea.y * A(1, j) + ea.z * A(2, j);
        const float dist = t.x * R(0, j) + t.y * R(1, j) + t.z * R(2, j);
        if (std::abs(dist) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * A(i2, j) + ea[i2] * A(i1, j);
            const float rb = eb[j1] * A(i, j2) + eb[j2] * A(i, j1);
            const float dist = t[i2] * R(i1, j) - t[i1] * R(i2, j);
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

std::pair<const Volume*, const Volume*> Key(const Volume* a, const Volume* b) {
    return std::less<const Volume*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
}

} // namespace

bool PhysicsSystem::Overlap(const Volume::Placed& a, const Volume::Placed& b) {
    using S = Volume::Shape;
    if (a.shape == S::Sphere && b.shape == S::Sphere) return SphereSphere(a, b);
    if (a.shape == S::Sphere) return SphereBox(a, b);
    if (b.shape == S::Sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

std::optional<float> PhysicsSystem::Entry(const Ray& ray, const Volume::Placed& v) {
    if (v.shape == Volume::Shape::Sphere) {
        const glm::vec3 m = ray.origin - v.center;
        const float b = glm::dot(m, ray.direction);
        const float c = glm::dot(m, m) - v.radius * v.radius;
        if (c <= 0.0f) return std::nullopt; // origin inside
        const float disc = b * b - c;
        if (b > 0.0f || disc < 0.0f) return std::nullopt;
        return -b - std::sqrt(disc);
    }
    const glm::vec3 o = glm::transpose(v.axes) * (ray.origin - v.center);
    const glm::vec3 d = glm::transpose(v.axes) * ray.direction;
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kEpsilon) {
            if (std::abs(o[i]) > v.halfExtents[i]) return std::nullopt;
            continue;
        }
        float t1 = (-v.halfExtents[i] - o[i]) / d[i];
        float t2 = (v.halfExtents[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    if (near < 0.0f) return std::nullopt; // behind, or the origin is inside
    return near;
}

bool PhysicsSystem::TakesPart(const Volume& volume) {
    return volume.enabled && volume.IsCreated() && volume.IsLive();
}

void PhysicsSystem::Add(Body& body) {
    bodies_.push_back(&body);
}
void PhysicsSystem::Add(Volume& volume) {
    volumes_.push_back(&volume);
}

void PhysicsSystem::Forget(SceneObject& object) {
    std::erase_if(bodies_, [&](Body* b) { return &b->Object() == &object; });
    std::erase_if(volumes_, [&](Volume* v) { return &v->Object() == &object; });
    std::erase_if(touching_, [&](const auto& pair) {
        return &pair.first->Object() == &object || &pair.second->Object() == &object;
    });
}

PhysicsSystem::PhysicsSystem(World& world) {
    (void)world;
    // Room for many more touching pairs than a scene has at once (drops in the jar, a
    // bee at a flower), so a frame with a few more than before allocates nothing.
    constexpr std::size_t pairs = 64;
    touching_.reserve(pairs);
    now_.reserve(pairs);
    entered_.reserve(pairs);
    enteredVolumes_.reserve(pairs);
}

void PhysicsSystem::Step(double deltaSeconds) {
    const float dt = static_cast<float>(deltaSeconds);
    for (Body* body : bodies_) {
        if (!body->enabled) continue;
        // A body parked by code or hidden keeps no speed: it falls from rest once released.
        if (body->isKinematic || !body->IsLive()) {
            body->velocity = glm::vec3(0.0f);
            continue;
        }
        if (body->useGravity) body->velocity += gravity * dt;
        Transform& t = body->GetTransform();
        t.SetPosition(t.Position() + body->velocity * dt);
    }

    // Buffers live in the system so a frame allocates nothing; only pairs with a trigger
    // can raise an event, so each trigger is tested against every other volume.
    live_.clear();
    placed_.clear();
    triggers_.clear();
    for (Volume* volume : volumes_)
        if (TakesPart(*volume)) {
            if (volume->isTrigger) triggers_.push_back(live_.size());
            live_.push_back(volume);
            placed_.push_back(volume->Place());
        }
    now_.clear();
    entered_.clear();
    for (size_t t = 0; t < triggers_.size(); ++t) {
        const size_t i = triggers_[t];
        for (size_t j = 0; j < live_.size(); ++j) {
            // A pair of two triggers is seen from both sides; take it once, from the first.
            if (j == i || (live_[j]->isTrigger && j < i)) continue;
            if (&live_[i]->Object() == &live_[j]->Object()) continue;
            if (!Overlap(placed_[i], placed_[j])) continue;
            const auto key = Key(live_[i], live_[j]);
            now_.push_back(key);
            if (!std::binary_search(touching_.begin(), touching_.end(), key))
                entered_.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    touching_.assign(now_.begin(), now_.end());
    std::sort(touching_.begin(), touching_.end());
    // In registration order, so runs repeat.
    std::sort(entered_.begin(), entered_.end());
    entered_.erase(std::unique(entered_.begin(), entered_.end()), entered_.end());
    // The pairs leave the live list first: a hook may add volumes, and only this step
    // touches the kept list.
    enteredVolumes_.clear();
    for (auto [i, j] : entered_)
        enteredVolumes_.emplace_back(live_[i], live_[j]);
    for (auto& [a, b] : enteredVolumes_) {
        Deliver(a->Object(), b->Object());
        Deliver(b->Object(), a->Object());
    }
}

void PhysicsSystem::Deliver(SceneObject& receiver, SceneObject& other) {
    // A call may deactivate the receiver or add components to it: re-check as we go.
    for (size_t i = 0; i < receiver.Components().size(); ++i) {
        if (receiver.IsRemoved() || !receiver.ActiveInHierarchy()) return;
        Component* component = receiver.Components()[i].get();
        if (component->IsCreated()) component->OnVolumeEnter(other);
    }
}

std::optional<RayHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> best;
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f)) return best;
    const Ray unit{ray.origin, ray.direction / length};
    for (Volume* volume : volumes_) {
        if (!TakesPart(*volume)) continue;
        const std::optional<float> distance = Entry(unit, volume->Place());
        if (!distance || *distance > maxDistance || (best && *distance >= best->distance)) continue;
        best = RayHit{&volume->Object(), volume, unit.PointAt(*distance), *distance};
    }
    return best;
}

} // namespace buzz
