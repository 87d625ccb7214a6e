// Fingers a script moves through the frame's input, as a front-end reports a player's:
// one touch event, a drag or a flick of one finger, a pinch of two, wheel steps. Each
// plays the frames it takes: one step of movement a frame.
#pragma once
#include "platform/Input.h"

#include <glm/glm.hpp>

namespace buzz {

class GameSession;

class ScriptedFingers {
  public:
    /// One touch event of finger `id` at a point (screen pixels from the bottom left), and
    /// one frame played. A finger stays down, still, between its Began and its Ended.
    static void Touch(GameSession& session, glm::vec2 at, TouchPhase phase, int id);
    /// A free finger down at `from`, moved evenly to `to` over `seconds`, one step a frame,
    /// then held still for a frame and lifted there.
    static void Drag(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds);
    /// The same, the finger lifting with its last step: a flick `seconds` long from down to up.
    static void Swipe(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds);
    /// Two free fingers across `centre`, a quarter of the screen's smaller side apart at
    /// first, spread (or closed) to `scale` times that over `seconds`, then lifted.
    static void Pinch(GameSession& session, glm::vec2 centre, float scale, double seconds);
    /// Wheel steps (positive away from the user) with the pointer at a point; one frame.
    static void Wheel(GameSession& session, float steps, glm::vec2 at);

  private:
    static void Move(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds, bool flick);
};

} // namespace buzz
