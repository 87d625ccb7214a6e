// One hive point: whether its hive is claimed or built, whether it is chosen for the
// coming delivery, and the honey that rises during a bee's rest and then runs out.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace buzz {

class HiveMechanism : public Behaviour {
  public:
    /// The hive has been claimed for building or is built. Default false.
    bool isCreated = false;
    /// Chosen for the coming delivery, until the honey starts to rise. Default false.
    bool isFilled = false;
    /// The honey shown inside the hive; hidden when idle.
    Ref<SceneObject> Honey;

    /// Lets the honey rise over `beesittime` seconds, then run out.
    void FillHoney(float beesittime);
    /// The running out: sinks over `beesit` seconds, hidden 1 s later.
    Sequence EmptyHive(float beesit);
};

} // namespace buzz
