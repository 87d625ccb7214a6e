#include "platform/PathFollowerSystem.h"

#include "platform/PathFollower.h"

#include <algorithm>

namespace buzz {

void PathFollowerSystem::Step(double deltaSeconds) {
    // By index: a follower may be started from inside another's move (none do today, but
    // an append must not invalidate the walk).
    for (size_t i = 0; i < followers_.size(); ++i) {
        PathFollower* follower = followers_[i];
        if (follower->enabled && follower->IsLive()) follower->Advance(static_cast<float>(deltaSeconds));
    }
}

void PathFollowerSystem::Forget(SceneObject& object) {
    std::erase_if(followers_, [&](PathFollower* f) { return &f->Object() == &object; });
}

void PathFollowerSystem::Add(PathFollower& follower) {
    followers_.push_back(&follower);
}

} // namespace buzz
