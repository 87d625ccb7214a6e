// Listens to the timed rewards on its own object while it is active and writes each
// claimed reward's unit and amount to the log. Nothing is paid.
#pragma once
#include "platform/Behaviour.h"

#include <cstdint>

namespace buzz {

class IntegrationTimedRewards : public Behaviour {
  public:
    /// The claim of the reward at `index`: two log lines, its unit and its amount.
    void OnClaimPrizeTimedRewards(int index);

  protected:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    uint64_t subscription_ = 0;
};

} // namespace buzz
