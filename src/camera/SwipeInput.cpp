#include "camera/SwipeInput.h"

#include "apiary/ProcessManager.h"
#include "money/StoredRanges.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/World.h"

#include <cmath>
#include <string>

namespace buzz {

void SwipeInput::OnFrame() {
    const Input& input = GetWorld().GetInput();
    if (input.touches.empty()) return;
    // A second finger makes it a pinch, and a pinch never steps apiaries.
    if (input.touches.size() > 1) {
        tracking_ = false;
        return;
    }
    const Touch& touch = input.touches.front();
    const glm::vec2 screen = glm::max(glm::vec2(input.screenSize), glm::vec2(1.0f));
    // Both coordinates in screen widths, so that a swipe measures the same either way.
    const glm::vec2 at = touch.position / screen.x;
    const double now = GetWorld().Time();
    if (touch.phase == TouchPhase::Began || touch.beganThisFrame) {
        startPos_ = at;
        startTime_ = now;
        tracking_ = !touch.startedOnControl;
    }
    if (touch.phase != TouchPhase::Ended || !tracking_) return;
    tracking_ = false;
    if (now - startTime_ > MAX_SWIPE_TIME) return;
    const glm::vec2 d = at - startPos_;
    if (glm::length(d) < MIN_SWIPE_DISTANCE || std::abs(d.x) <= std::abs(d.y)) return;
    if (!(touch.position.y > screen.y * 0.125f && touch.position.y < screen.y / 3.0f)) return;
    Step(d.x > 0.0f);
}

void SwipeInput::Step(bool toNext) {
    ProcessManager* process = ProcessManager::Instance;
    BUZZ_ASSERT(process, "a swipe needs the apiary manager of its scene");
    // One step at a time: the apiary already being left takes no second swipe.
    if (!process || process->IsSequenceRunning("LoadModeTimeDelay")) return;
    if (!toNext) {
        process->PreviousButtonFunction();
        return;
    }
    const int next = ProcessManager::CurrentMode + 1;
    if (next >= static_cast<int>(process->hiveclass.size())) return;
    if (StoredRanges::GetInt(Application::Current()->Preferences(), "UnlockMode" + std::to_string(next), 0) ==
        1) {
        process->NextButtonFunction();
        return;
    }
    ++lockedSwipes;
    if (Animator* shake = goalShake.Get()) shake->SetTrigger(AnimatorFlag::Animate);
}

} // namespace buzz
