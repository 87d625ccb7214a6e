#include "money/IncomeRate.h"

#include "money/CurrencyData.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

void IncomeRate::CountDelivery(long long amount) {
    if (amount > 0) deliveries_.push_back({GetWorld().Time(), amount});
}

void IncomeRate::OnStart() {
    nextRefresh_ = GetWorld().Time() + RefreshSeconds;
    Refresh(GetWorld().Time());
}

void IncomeRate::OnFrame() {
    const double now = GetWorld().Time();
    if (now + 1e-9 < nextRefresh_) return;
    // A long frame refreshes once; the next refresh stays on the one-second beat.
    while (nextRefresh_ <= now + 1e-9)
        nextRefresh_ += RefreshSeconds;
    Refresh(now);
}

void IncomeRate::Refresh(double now) {
    // Oldest first: the ones past the window leave from the front, keeping the memory.
    const auto kept = std::find_if(deliveries_.begin(), deliveries_.end(), [now](const Delivery& delivery) {
        return delivery.time > now - WindowSeconds;
    });
    deliveries_.erase(deliveries_.begin(), kept);
    long long sum = 0;
    for (const Delivery& delivery : deliveries_)
        sum += delivery.amount;
    perMinute_ = std::to_string(sum);
    if (TextLabel* shown = label.Get())
        shown->text = "+" + CurrencyData::ConvertedCurrency(perMinute_) + "/min";
}

} // namespace buzz
