// Light physics, run after the Advance systems each frame: simulated bodies fall and move,
// then volumes that newly overlap a trigger report OnVolumeEnter to both objects, once
// per entering pair. Rays find the nearest enabled volume.
#pragma once
#include "platform/Ray.h"
#include "platform/Volume.h"
#include "platform/World.h"

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace buzz {

class Body;

struct RayHit {
    SceneObject* object = nullptr;
    Volume* volume = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f; ///< world units from the ray's origin
};

class PhysicsSystem : public WorldSystem {
  public:
    explicit PhysicsSystem(World& world);
    Phase FramePhase() const override { return Phase::Physics; }
    void Step(double deltaSeconds) override;
    void Forget(SceneObject& object) override;
    void Add(Body& body);
    void Add(Volume& volume);

    /// The nearest enabled volume of an active object that the ray enters within
    /// `maxDistance`. A volume that holds the ray's origin is not hit.
    std::optional<RayHit> Raycast(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity()) const;

    static bool Overlap(const Volume::Placed& a, const Volume::Placed& b);
    /// Distance along the ray at which it enters the volume.
    static std::optional<float> Entry(const Ray& ray, const Volume::Placed& volume);

    /// World units per second squared.
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  private:
    static bool TakesPart(const Volume& volume);
    static void Deliver(SceneObject& receiver, SceneObject& other);

    std::vector<Body*> bodies_;
    std::vector<Volume*> volumes_;
    /// The pairs touching after the last step, sorted.
    std::vector<std::pair<const Volume*, const Volume*>> touching_;
    std::vector<Volume*> live_;
    std::vector<Volume::Placed> placed_;
    std::vector<size_t> triggers_;
    std::vector<std::pair<const Volume*, const Volume*>> now_;
    std::vector<std::pair<size_t, size_t>> entered_;
    std::vector<std::pair<Volume*, Volume*>> enteredVolumes_;
};

} // namespace buzz
