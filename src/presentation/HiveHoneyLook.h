// Shows a hive's honey in its picture: the game grows the hive's "Honey" marker in height
// while a bee fills it; this turns that height into the hive art's honey level.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <memory>

namespace buzz {

class Material;
class SceneObject;

class HiveHoneyLook : public Behaviour {
  public:
    /// The marker the game scales; hidden means no honey.
    Ref<SceneObject> honey;
    /// This hive's own material (the level differs hive by hive).
    std::shared_ptr<Material> look;
    /// Height scale of the marker when the hive is full. Default 0.8.
    float fullHeight = 0.8f;

  protected:
    void OnLateFrame() override;
};

} // namespace buzz
