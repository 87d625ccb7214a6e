// One flight route: the way points a bee's path follower moves along, in order.
#pragma once
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <vector>

namespace buzz {

struct WayPathClass {
    /// The route's way points, first to last.
    std::vector<Ref<SceneObject>> path;
};

} // namespace buzz
