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
    const Volume* volume = jar_->Object().Get<Volume>();
    return volume ? volume->Place().center : jar_->GetTransform().Position();
}

void HoneyDropMover::OnStart() {
    jar_ = Ref<FillJarScript>(GetWorld().FindComponent<FillJarScript>());
    if (!jar_) return;
    speed_ = glm::distance(GetTransform().Position(), JarPoint()) / std::max(TravelTime, 0.01f);
}

void HoneyDropMover::OnFrame() {
    if (speed_ <= 0.0f || !jar_) return;
    GetTransform().MoveTowards(JarPoint(), speed_ * GetWorld().FrameTime());
}

} // namespace buzz
