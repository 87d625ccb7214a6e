/*
 * Keeps one watched entry per upgrade row and refreshes its label late in the frame. MissingMoney
 * works out the text, and OnLateFrame calls it only for a dimmed button, when the money moved or
 * the button has just become dimmed, so the arithmetic on money strings doesn't run every frame.
 */
#include "presentation/MissingAmountLabels.h"

#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"

namespace buzz {

void MissingAmountLabels::Watch(const UpgradeEntry& row, TextLabel& label) {
    // The rows are the panel's static table, so the entry outlives every scene.
    rows_[row.Index()] = {&row, &label, false};
    label.text.clear();
    // Makes the next late frame treat the money as moved, so a new label under a dimmed button
    // gets its text.
    seen_ = false;
}

std::string MissingAmountLabels::MissingMoney(const UpgradeEntry& row, const CurrencyManager& panel) {
    if (!CurrencyData::Instance || row.atCap(panel)) return {};
    const CurrencyData& record = *CurrencyData::Instance;
    const std::string price = CurrencyData::GetPrice(record.*row.prices, ProcessManager::CurrentMode);
    if (CurrencyData::Covers(record.currencyValue, price)) return {};
    // Reached only when the money doesn't cover the price: a price of 1500 with 300 held leaves
    // 1200.
    const std::string missing = CurrencyData::Canonical(CurrencyData::SubtractMoney(
        CurrencyData::Canonical(price), CurrencyData::Canonical(record.currencyValue)));
    return "need " + CurrencyData::ConvertedCurrency(missing);
}

void MissingAmountLabels::OnLateFrame() {
    const CurrencyManager* owner = panel.Get();
    if (!owner || !CurrencyData::Instance) return;
    const std::string& money = CurrencyData::Instance->currencyValue;
    const bool moneyMoved = !seen_ || money != seenMoney_;
    for (Watched& watched : rows_) {
        if (!watched.row || !watched.label) continue;
        const Button* buy = (owner->*watched.row->buyButton).Get();
        // A row whose button is unset counts as usable, so its label stays empty.
        const bool dimmed = buy && !buy->interactable;
        // A usable button's label is empty already, whatever the money does.
        if ((!moneyMoved || !dimmed) && dimmed == watched.dimmed) continue;
        watched.dimmed = dimmed;
        watched.label->text = dimmed ? MissingMoney(*watched.row, *owner) : std::string();
    }
    if (moneyMoved) seenMoney_ = money;
    seen_ = true;
}

} // namespace buzz
