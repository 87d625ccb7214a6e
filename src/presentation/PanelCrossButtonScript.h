// Hides a panel's close button for the first 1.5 s after the panel opens, so a tap
// meant for the opener does not close it at once.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class SceneObject;

class PanelCrossButtonScript : public Behaviour {
  public:
    /// Hides `CrossButton` now and shows it again 1.5 s later.
    void CrossButtonActiveFunction(Ref<SceneObject> CrossButton);
    Sequence TimeDelay(Ref<SceneObject> CrossButton);
};

} // namespace buzz
