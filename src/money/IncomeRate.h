// The income per minute that the top bar shows beside the money, as idle games do: the
// delivery money of the last 60 scene seconds, coin multiplier included, summed afresh
// once a second so the number moves at a pace a player can read.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace buzz {

class TextLabel;

class IncomeRate : public Behaviour {
  public:
    static constexpr double WindowSeconds = 60.0;
    static constexpr double RefreshSeconds = 1.0;

    /// Shows the rate, "+1.2 K/min"; may be unset.
    Ref<TextLabel> label;

    /// Counts the money of one delivery, made now.
    void CountDelivery(long long amount);
    /// The rate as of the last refresh, a money string.
    const std::string& PerMinute() const { return perMinute_; }

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    struct Delivery {
        double time;
        long long amount;
    };
    void Refresh(double now);

    std::vector<Delivery> deliveries_;
    std::string perMinute_ = "0";
    double nextRefresh_ = 0.0;
};

} // namespace buzz
