/*
 * Links dimmed upgrade buttons to their row's answer bubble. Watch registers the listener, and a
 * tap runs through Answer, which shakes the button, asks WhatIsMissing for the reason and hands
 * the text to the bubble. The reason is worked out at the tap, so it follows the money and levels
 * of that moment.
 */
#include "presentation/UpgradeTapAnswers.h"

#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "presentation/FeedbackLabel.h"
#include "progression/CurrencyManager.h"
#include "services/AdServiceManager.h"

#include <utility>

namespace buzz {

void UpgradeTapAnswers::Watch(const UpgradeEntry& row, Button& button, FeedbackLabel& answer, bool needsAd) {
    // Buttons of one row share this slot, so the bubble given last answers for all of them.
    answers_[row.Index()] = &answer;
    // The rows are the panel's static table, so the entry outlives every scene.
    button.AddDisabledTapListener(
        [self = Ref<UpgradeTapAnswers>(this), entry = &row, tapped = Ref<Button>(&button), needsAd] {
            if (self && tapped) self->Answer(*entry, *tapped, needsAd);
        });
}

std::string UpgradeTapAnswers::WhatIsMissing(const UpgradeEntry& row) const {
    const CurrencyManager* owner = panel.Get();
    if (!owner || !CurrencyData::Instance) return {};
    // The checks run from cap to room to money, and the first that applies is the one told.
    if (row.atCap(*owner)) return "Already at MAX";
    const Preferences prefs = Preferences::Instance();
    // Each flower and plant makes room for two bees.
    if (row.upgrade == Upgrade::Hiring && prefs.BeeCount() >= 2 * (prefs.FlowerLevel() + prefs.PlantLevel()))
        return "Buy flowers first";
    const CurrencyData& record = *CurrencyData::Instance;
    const std::string price = CurrencyData::GetPrice(record.*row.prices, ProcessManager::CurrentMode);
    if (CurrencyData::Covers(record.currencyValue, price)) return {};
    // Reached only when the money does not cover the price, so price minus money is the shortfall:
    // 1500 against 1200 leaves 300.
    const std::string missing = CurrencyData::Canonical(CurrencyData::SubtractMoney(
        CurrencyData::Canonical(price), CurrencyData::Canonical(record.currencyValue)));
    return "need " + CurrencyData::ConvertedCurrency(missing) + " more";
}

void UpgradeTapAnswers::Answer(const UpgradeEntry& row, Button& button, bool needsAd) {
    if (Animator* shake = button.Object().Get<Animator>()) shake->SetTrigger(AnimatorFlag::Animate);
    std::string missing = WhatIsMissing(row);
    // The ad is asked about only when the row itself lacks nothing; a missing ad service counts as
    // no ad ready.
    if (missing.empty() && needsAd) {
        const AdServiceManager* ads = AdServiceManager::Instance();
        if (!ads || !ads->isRewardedAvailable()) missing = NoAdReady;
    }
    if (FeedbackLabel* answer = answers_[row.Index()].Get()) answer->Show(std::move(missing));
}

} // namespace buzz
