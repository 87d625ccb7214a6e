// A plant as the scene lays it out: the plant itself and its flowers. The first three
// flowers are the plant's flower places; each flower is tagged by the side it serves.
#pragma once
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <vector>

namespace buzz {

struct PlantClass {
    /// The plant; hidden until bought.
    Ref<SceneObject> PlantObj;
    /// The plant's flowers, tagged "LeftFlowers" or "RightFlowers".
    std::vector<Ref<SceneObject>> FlowerObj;
};

} // namespace buzz
