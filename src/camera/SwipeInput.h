// A quick horizontal flick in a band near the bottom of the screen steps to the next or
// the previous apiary. It steps only between apiaries already unlocked: unlocking is the
// goal's to give, so a flick towards a locked apiary only shakes the goal panel. A flick
// that began on a control (the band lies over the upgrade rows' buy buttons) is no swipe.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <glm/glm.hpp>

namespace buzz {

class Animator;

class SwipeInput : public Behaviour {
  public:
    /// The longest swipe, seconds.
    static constexpr float MAX_SWIPE_TIME = 0.5f;
    /// The shortest swipe, in screen widths.
    static constexpr float MIN_SWIPE_DISTANCE = 0.17f;

    /// The goal panel's animator, shaken at a flick towards a locked apiary.
    Ref<Animator> goalShake;
    /// Flicks towards a locked apiary in this scene.
    int lockedSwipes = 0;

  protected:
    void OnFrame() override;

  private:
    void Step(bool toNext);

    /// Where the touch began, both coordinates in screen widths.
    glm::vec2 startPos_{0.0f};
    double startTime_ = 0.0;
    bool tracking_ = false;
};

} // namespace buzz
