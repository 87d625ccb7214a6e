// The look of one mode's surroundings: materials of the background, plant stands and
// hanger, and the colour of the conveyor's rollers.
#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace buzz {

class Material;

struct EnvColor {
    std::shared_ptr<Material> BackgroundMaterial;
    /// Not read by any operation.
    std::shared_ptr<Material> GroundMaterial;
    std::shared_ptr<Material> PlantStandMaterial;
    std::shared_ptr<Material> HangerMaterial;
    /// Main colour of the rollers (r, g, b, a).
    glm::vec4 RollerColor{1.0f};
};

} // namespace buzz
