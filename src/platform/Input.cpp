/*
 * Carries input over to the next frame by dropping one-frame events while leaving held buttons and
 * live touches.
 */
#include "platform/Input.h"

#include <algorithm>

namespace buzz {

void Input::EndFrame() {
    for (int i = 0; i < 3; ++i)
        down_[i] = up_[i] = false;
    wheelDelta = 0.0f;
    // Finished touches go first; the loop below would otherwise turn them into stationary ones
    // that stay.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.beganThisFrame = false;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

} // namespace buzz
