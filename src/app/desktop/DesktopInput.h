// Turns SDL events into the frame's Input: the left mouse button acts as a finger (press,
// drag, release), the wheel scrolls, and real touches arrive as touches. Window points
// become drawable pixels with the origin at the bottom-left, as the interface expects.
#pragma once
#include "platform/Input.h"

#include <SDL.h>

namespace buzz {

class DesktopInput {
  public:
    /// Sizes of the window in points and of its drawable in pixels.
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable);
    /// Applies one event; true when the user asked to quit.
    bool Handle(const SDL_Event& event, Input& input);
    /// Before the frame: the screen is the drawable.
    void BeginFrame(Input& input);

  private:
    glm::vec2 ToPixels(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    glm::ivec2 window_{1}, drawable_{1};
};

} // namespace buzz
