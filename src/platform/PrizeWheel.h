// A prize wheel: N slots, each with a name and a weight. A spin draws the winning slot
// from its own random stream by the weights, turns the disc a few whole turns and eases
// out onto that slot under the pointer at the top, then tells its listeners which slot
// it landed on. The angle at rest always shows the slot that was drawn.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace buzz {

class Random;

class PrizeWheel : public Behaviour {
  public:
    struct Prize {
        std::string name;
        /// Share of the spins that land here, against the other slots' weights.
        float weight = 1.0f;
    };
    using LandedListener = std::function<void(int slot)>;

    /// In slot order, anticlockwise from the pointer at rest.
    std::vector<Prize> prizes;
    /// The disc that turns; the slots are drawn on it.
    Ref<SceneObject> disc;
    float spinSeconds = 4.0f;
    /// Whole turns before the easing settles on the slot.
    int turns = 5;
    /// The stream the draws come from; the application's wheel stream when null.
    Random* random = nullptr;

    /// Starts a spin; false (and nothing changes) while one runs or with no prizes.
    bool Spin();
    bool Spinning() const { return spinning_; }
    /// The slot of the last landing, none before the first.
    std::optional<int> LastSlot() const { return lastSlot_; }
    /// The slot under the pointer at the disc's angle now.
    int SlotUnderPointer() const;
    /// The disc's turn, radians anticlockwise.
    float Angle() const { return angle_; }
    /// Centre angle of `slot` on the disc, radians anticlockwise from the top.
    float SlotAngle(int slot) const;
    void AddLandedListener(LandedListener listener) { landed_.push_back(std::move(listener)); }

    /// The slot that `draw` (0 to 1) picks by the weights.
    static int PickSlot(const std::vector<Prize>& prizes, float draw);

  protected:
    void OnFrame() override;

  private:
    void ShowAngle();

    std::vector<LandedListener> landed_;
    bool spinning_ = false;
    int target_ = 0;
    float angle_ = 0.0f, from_ = 0.0f, to_ = 0.0f;
    double elapsed_ = 0.0;
    std::optional<int> lastSlot_;
};

} // namespace buzz
