// One flight route: the way points a bee's path follower moves along, in order.
#pragma once
#include "platform/WayPath.h"

namespace buzz {

struct WayPathClass {
    /// The route's way points, first to last.
    WayPath path;
};

} // namespace buzz
