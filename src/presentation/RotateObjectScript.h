// A steady spin of a decorative object about its own axes. The turn is by time, so the
// spin keeps its speed whatever the frame rate; with reduced motion on it stands still.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class RotateObjectScript : public Behaviour {
  public:
    /// Degrees per second about the object's own x, y and z axes; default 0.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void OnFrame() override;
};

} // namespace buzz
