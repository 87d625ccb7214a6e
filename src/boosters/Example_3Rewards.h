// The prize wheel's results: a landing names the won slot and shows its prize, and the
// prize panel's claim pays it. A won prize is paid once, however often the claim is tapped.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace buzz {

class PrizeWheel;

class Example_3Rewards : public Behaviour {
  public:
    using ResultListener = std::function<void(const std::string&)>;

    /// The wheel; its prize entries are read by position.
    Ref<PrizeWheel> _Game;
    /// Told the result text of every landing; the scene adds the listeners.
    std::vector<ResultListener> _OnResult;
    /// The slot of the last won prize.
    int value = 0;

    /// A landing on slot `Index`: tells `_OnResult` and shows the prize.
    void CollectReward(int Index);
    /// Pays the prize of slot `value` once and hides the prize panel.
    void ClaimRewardFunction();
    /// A won prize waits for its claim.
    bool PrizeOwed() const { return owed_; }

  private:
    bool owed_ = false;
};

} // namespace buzz
