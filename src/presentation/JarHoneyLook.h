// Shows one jar's honey: the game keeps a single level for the jar under the hives and
// empties it the moment a jar is full. A jar that filled or went past the filling place
// shows full until it is back at the start of the line.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <limits>
#include <memory>

namespace buzz {

class Material;
class SceneObject;

class JarHoneyLook : public Behaviour {
  public:
    /// Where jars stand while honey drops in.
    Ref<SceneObject> fillPlace;
    /// The level the game writes (`_FillAmount` between `_FillEmpty` and `_FillFull`).
    std::shared_ptr<Material> filling;
    /// This jar's own material.
    std::shared_ptr<Material> look;

  protected:
    void OnLateFrame() override;

  private:
    float lastLevel_ = 0.0f;
    /// Where the jar stood last frame; the lowest float before its first frame.
    float lastX_ = std::numeric_limits<float>::lowest();
    bool full_ = false;
};

} // namespace buzz
