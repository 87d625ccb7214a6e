/*
 * Start() picks a direction and a way point to head for, and Advance() spends each frame's travel
 * distance on the legs from there. The run ends once heading_ steps off either end of the path.
 */
#include "platform/PathFollower.h"

#include "platform/Log.h"
#include "platform/PathFollowerSystem.h"
#include "platform/SceneObject.h"

#include <algorithm>

namespace buzz {

void PathFollower::Start() {
    if (path.Count() == 0) {
        Log::Warning("Path follower on \"" + Object().name + "\" has no way points; it does not start");
        moving_ = false;
        return;
    }
    // Add() appends without looking for duplicates, so a second entry would move the object twice
    // a frame.
    if (!registered_) {
        GetWorld().System<PathFollowerSystem>().Add(*this);
        registered_ = true;
    }
    if (startPoint < 0 || startPoint >= path.Count()) {
        Log::Warning("Path follower start point " + std::to_string(startPoint) +
                     " is outside its path; clamped");
        startPoint = std::clamp(startPoint, 0, path.Count() - 1);
    }
    direction_ = reverse ? -1 : 1;
    current_ = startPoint;
    heading_ = startPoint;
    moving_ = true;
    // The jump already reaches the start point, so the run heads for its neighbour; in reverse
    // from 0 that is -1, which ends the run at once.
    if (!moveToPath) {
        GetTransform().SetPosition(path.Position(startPoint));
        heading_ = startPoint + direction_;
        if (heading_ < 0 || heading_ >= path.Count()) moving_ = false;
    }
}

void PathFollower::Stop() {
    moving_ = false;
}

int PathFollower::CurrentWayPoint() const {
    return moving_ ? current_ : EndIndex();
}

void PathFollower::Advance(float deltaSeconds) {
    if (!moving_) return;
    Transform& transform = GetTransform();
    float budget = std::max(speed, 0.0f) * deltaSeconds;
    // Each pass reaches a way point or spends the whole budget, so this ends within the path.
    while (moving_) {
        const glm::vec3 target = path.Position(heading_);
        const glm::vec3 here = transform.Position();
        if (orientToPath) transform.LookAt(target);
        const float distance = glm::distance(here, target);
        if (distance > budget) {
            transform.SetPosition(Transform::MoveTowards(here, target, budget));
            return;
        }
        transform.SetPosition(target);
        // What is left carries into the next leg: a budget of 5 with the point 2 away leaves 3.
        budget -= distance;
        current_ = heading_;
        heading_ += direction_;
        if (heading_ < 0 || heading_ >= path.Count()) moving_ = false;
    }
}

} // namespace buzz
