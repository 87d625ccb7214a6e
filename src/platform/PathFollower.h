// Moves its object along a WayPath at a steady speed, forward or in reverse, optionally
// flying from where it is to the start point first. Set the fields, then Start().
#pragma once
#include "platform/Component.h"
#include "platform/WayPath.h"

namespace buzz {

class PathFollower : public Component {
  public:
    WayPath path;
    /// Run from the start point towards way point 0 instead of towards the last one. Default false.
    bool reverse = false;
    /// Fly straight from the current position to the start point first; else jump there. Default false.
    bool moveToPath = false;
    /// Index of the way point the run starts at (clamped into the path). Default 0.
    int startPoint = 0;
    /// Units per second along the path; read every frame. Default 5.
    float speed = 5.0f;
    /// Turn the object to face the way point it is heading for. Default false.
    bool orientToPath = false;

    /// Starts a run with the current settings (again from the start if one is going on).
    void Start();
    /// Stops where it is.
    void Stop();
    bool IsMoving() const { return moving_; }
    /// While moving: the index of the last way point reached (the start point while still
    /// flying to it). Not moving (never started, stopped or finished): the end of the path
    /// in the current direction, so a caller waiting for the end goes on.
    int CurrentWayPoint() const;

    /// Moves by one frame; the path follower system calls it.
    void Advance(float deltaSeconds);

  private:
    int EndIndex() const { return reverse ? 0 : path.Count() - 1; }

    bool moving_ = false;
    bool registered_ = false;
    int direction_ = 1;
    int current_ = 0;
    int heading_ = 0;
};

} // namespace buzz
