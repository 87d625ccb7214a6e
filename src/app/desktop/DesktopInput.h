// Turns SDL events into the frame's Input: the left mouse button is finger 0 (press, drag,
// release), so the interface, the camera and the gestures take it as a touch; the wheel
// zooms the camera or scrolls the list under the pointer, and real touches arrive as
// touches of their own. Window points become drawable pixels with the origin at the
// bottom-left, as the interface expects.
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

    /// The finger id the left mouse button takes.
    static constexpr int MouseFinger = 0;

  private:
    enum class FingerEvent { Down, Move, Up };
    static void Finger(FingerEvent kind, int id, glm::vec2 at, Input& input);
    glm::vec2 ToPixels(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    glm::ivec2 window_{1}, drawable_{1};
};

} // namespace buzz
