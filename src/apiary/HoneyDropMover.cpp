/*
 * Builds the honey drop and flies it to a jar. The start picks the jar and fixes one speed from
 * the distance and the travel time; each frame then moves the drop by that speed times the frame
 * time.
 */
#include "apiary/HoneyDropMover.h"

#include "apiary/FillJarScript.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/Volume.h"
#include "platform/World.h"

#include <algorithm>
#include <memory>

namespace buzz {

namespace {
constexpr Color HoneyColor{1.0f, 0.72f, 0.1f, 1.0f};
} // namespace

void HoneyDropMover::BuildDrop(SceneObject& root) {
    root.name = "HoneyDrop";
    root.tag = "Honey";
    auto& volume = root.Add<Volume>();
    volume.shape = Volume::Shape::Sphere;
    volume.radius = 0.25f;
    auto& shape = root.Add<ShapeRenderer>();
    shape.shape = Shape::Sphere;
    shape.size = glm::vec3(0.5f);
    shape.SetMaterial(std::make_shared<Material>("Honey", HoneyColor));
    root.Add<HoneyDropMover>();
}

glm::vec3 HoneyDropMover::JarPoint() const {
    // Needs headingFor_ to be set, which both callers check first.
    const Volume* volume = headingFor_->Object().Get<Volume>();
    return volume ? volume->Place().center : headingFor_->GetTransform().Position();
}

void HoneyDropMover::OnStart() {
    // A drop is made every few frames: the jar it was made for spares it a search of the scene.
    const bool shown = jar && jar->Object().ActiveInHierarchy();
    headingFor_ = shown ? jar : Ref<FillJarScript>(GetWorld().FindComponent<FillJarScript>());
    if (!headingFor_) return;
    // A drop 8 units away with 0.8 s to travel gets 10 units per second; the 0.01 s floor prevents
    // a division by zero.
    speed_ = glm::distance(GetTransform().Position(), JarPoint()) / std::max(TravelTime, 0.01f);
}

void HoneyDropMover::OnFrame() {
    if (speed_ <= 0.0f || !headingFor_) return;
    // The target is read again each frame, so a moving jar is followed.
    GetTransform().MoveTowards(JarPoint(), speed_ * GetWorld().FrameTime());
}

} // namespace buzz
