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

/// Where the drop heads: the centre of the jar's trigger volume, or its object.
bool JarPoint(World& world, glm::vec3& point) {
    FillJarScript* jar = world.FindComponent<FillJarScript>();
    if (!jar) return false;
    const Volume* volume = jar->Object().Get<Volume>();
    point = volume ? volume->Place().center : jar->GetTransform().Position();
    return true;
}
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

void HoneyDropMover::OnStart() {
    glm::vec3 jar;
    if (!JarPoint(GetWorld(), jar)) return;
    speed_ = glm::distance(GetTransform().Position(), jar) / std::max(TravelTime, 0.01f);
}

void HoneyDropMover::OnFrame() {
    glm::vec3 jar;
    if (speed_ <= 0.0f || !JarPoint(GetWorld(), jar)) return;
    GetTransform().MoveTowards(jar, speed_ * GetWorld().FrameTime());
}

} // namespace buzz
