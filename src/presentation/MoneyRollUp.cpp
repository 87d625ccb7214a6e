/*
 * Follows the money owner's amount string and changes only how the label is drawn. A higher amount
 * starts a roll from shown_ to to_, which later frames advance by scene time. At the end drawnText
 * is reset, so the drawing override is gone.
 */
#include "presentation/MoneyRollUp.h"

#include "money/CurrencyData.h"
#include "money/CurrencyManagerScript.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace buzz {

namespace {

// A double carries the leading digits the short form shows, for every money string the
// suffix table covers.
double ValueOf(const std::string& amount) {
    // A character that isn't a digit counts as 0 but still takes a place.
    double value = 0.0;
    for (const char c : amount)
        value = value * 10.0 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return value;
}

std::string DigitsOf(double value) {
    // The largest double has 309 digits before the point, so any finite amount fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::max(0.0, std::floor(value)));
    return buffer;
}

} // namespace

// At rest this is the exact string, since digits rebuilt from a double lose precision after about
// 15 places.
std::string MoneyRollUp::ShownAmount() const {
    return rolling_ ? DigitsOf(shown_) : target_;
}

void MoneyRollUp::OnLateFrame() {
    TextLabel* shownOn = label.Get();
    if (!money || !shownOn) return;
    const double now = GetWorld().Time();
    if (money->actualMoney != target_) {
        const bool first = target_.empty();
        target_ = money->actualMoney;
        const double value = ValueOf(target_);
        // A rise during a roll starts a new one from the amount now drawn, so the counter doesn't
        // jump.
        if (!first && value > shown_) {
            from_ = shown_;
            rollStart_ = now;
            rolling_ = true;
        } else {
            rolling_ = false;
        }
        to_ = value;
        if (!rolling_) shown_ = value;
    }
    if (rolling_) {
        const double t = (now - rollStart_) / rollSeconds;
        if (t >= 1.0) {
            rolling_ = false;
            shown_ = to_;
        } else {
            // Fast at first, settling on the amount.
            const double eased = 1.0 - (1.0 - t) * (1.0 - t);
            // Halfway through the time eased is 0.75, so a roll from 100 to 200 shows 175.
            shown_ = from_ + (to_ - from_) * eased;
        }
    }
    if (rolling_)
        shownOn->drawnText = CurrencyData::ConvertedCurrency(DigitsOf(shown_));
    else
        shownOn->drawnText.reset();
}

} // namespace buzz
