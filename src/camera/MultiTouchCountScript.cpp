#include "camera/MultiTouchCountScript.h"

#include "platform/StaticReset.h"
#include "platform/World.h"

namespace buzz {

MultiTouchCountScript* MultiTouchCountScript::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { MultiTouchCountScript::Instance = nullptr; }};

// The middle of the screen, clear of the bottom eighth, the top above height / 1.3, the
// left seventh and the right fifth; every bound excluded.
bool InTapArea(glm::vec2 at, glm::vec2 screen) {
    return at.y > screen.y * 0.125f && at.y < screen.y / 1.3f && at.x < screen.x / 1.25f &&
           at.x > screen.x / 7.0f;
}

} // namespace

void MultiTouchCountScript::OnCreate() {
    Instance = this;
}

void MultiTouchCountScript::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void MultiTouchCountScript::OnFrame() {
    const Input& input = GetWorld().GetInput();
    const double now = GetWorld().Time();
    if (input.touches.size() == 1) {
        const Touch& touch = input.touches.front();
        if (touch.phase == TouchPhase::Ended && !touch.startedOnInterface &&
            InTapArea(touch.position, glm::vec2(input.screenSize))) {
            TapCount += 1;
            NewTime = now + MaxDubbleTapTime;
            if (TapCount >= 2) TapTapSpeedCheck = true;
        }
    }
    if (now > NewTime) {
        TapCount = 0;
        TapTapSpeedCheck = false;
    }
}

} // namespace buzz
