// A ring of backgrounds shown one at a time.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <vector>

namespace buzz {

class EnvBGChangeScript : public Behaviour {
  public:
    /// The backgrounds.
    std::vector<Ref<SceneObject>> EnvBG;
    /// Index of the background shown. Default 0.
    int i = 0;

    /// Hides the shown background and shows the next one in the ring.
    void EnvChangeFunction();

  protected:
    void OnStart() override;
};

} // namespace buzz
