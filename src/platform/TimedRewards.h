// Rewards that come round on a timer: each record (a unit and an amount) is claimed every
// so many seconds of scene time, and the listeners of the claim event hear its index. The
// component pays nothing itself; what a claim is worth is for its listeners to decide.
#pragma once
#include "platform/Behaviour.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace buzz {

class TimedRewards : public Behaviour {
  public:
    struct Reward {
        std::string unit;
        int amount = 0;
        double everySeconds = 0.0;
    };
    using ClaimListener = std::function<void(int index)>;

    std::vector<Reward> rewards;

    /// Subscribes to the claim event; the id unsubscribes.
    uint64_t AddClaimListener(ClaimListener listener);
    void RemoveClaimListener(uint64_t id);
    /// The record at `index`; none outside the list.
    std::optional<Reward> RewardAt(int index) const;
    /// Seconds until the reward at `index` is claimed next; 0 outside the list.
    double SecondsLeft(int index) const;

  protected:
    void OnFrame() override;

  private:
    void Claim(int index);

    std::vector<double> waited_;
    std::map<uint64_t, ClaimListener> listeners_;
    uint64_t nextId_ = 1;
};

} // namespace buzz
