// One mode's apiary as the scene lays it out: the root of its surroundings and its hive
// points. Hive points 2k and 2k+1 belong to the k-th bee of the mode.
#pragma once
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <vector>

namespace buzz {

struct HivesClass {
    /// Root of the mode's surroundings; hidden until the mode is played.
    Ref<SceneObject> EvnObject;
    /// Hive points, each with a HiveMechanism; a hive point's parent is its hive object.
    std::vector<Ref<SceneObject>> HivePoints;
};

} // namespace buzz
