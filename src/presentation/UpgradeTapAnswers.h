// Answers a tap on a dimmed button of the upgrade panel: the button shakes, and the row's
// own answer bubble says what is missing (the money short of the price in the price
// labels' short form, flowers for another bee, or nothing more at the cap); a watch-ad
// button that lacks nothing of its row waits for an ad.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "progression/UpgradeEntry.h"

#include <array>
#include <string>

namespace buzz {

class Button;
class CurrencyManager;
class FeedbackLabel;

class UpgradeTapAnswers : public Behaviour {
  public:
    /// The panel whose rows are answered.
    Ref<CurrencyManager> panel;

    /// Answers dimmed taps on `button` of `row` on the row's bubble `answer`; a button that
    /// pays through a rewarded ad (`needsAd`) also says when no ad is ready.
    void Watch(const UpgradeEntry& row, Button& button, FeedbackLabel& answer, bool needsAd = false);
    /// What the row lacks now, as the bubble says it; empty when nothing is missing.
    std::string WhatIsMissing(const UpgradeEntry& row) const;

    static constexpr const char* NoAdReady = "Ad not ready yet";

  private:
    void Answer(const UpgradeEntry& row, Button& button, bool needsAd);

    std::array<Ref<FeedbackLabel>, 5> answers_;
};

} // namespace buzz
