// Gives the surroundings the current mode's look 3 s after the game scene starts; until
// then the scene's own look shows.
#pragma once
#include "apiary/EnvColor.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <memory>
#include <vector>

namespace buzz {

class Material;
class ShapeRenderer;

class EnvColorChangeScript : public Behaviour {
  public:
    Ref<ShapeRenderer> BG_Rend;
    Ref<ShapeRenderer> PlantStand1_Rend;
    Ref<ShapeRenderer> PlantStand2_Rend;
    Ref<ShapeRenderer> Hanger_Rend;
    /// Shared material of the conveyor's rollers.
    std::shared_ptr<Material> RollerMaterial;
    /// One look per mode, indexed by the current mode.
    std::vector<EnvColor> envcolor;

    /// Waits 3 s, then applies the current mode's look.
    Sequence EnvColorTimeDelay();

  protected:
    void OnStart() override;
};

} // namespace buzz
