// Says under each upgrade's price how much money its dimmed buy button lacks ("need
// 1.2 K"), so the button does not tell its state by colour alone. Empty while the button
// can be used, at the cap, and when what is missing is not money. The price label keeps
// its own text.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "progression/UpgradeEntry.h"

#include <array>
#include <string>

namespace buzz {

class CurrencyManager;
class TextLabel;

class MissingAmountLabels : public Behaviour {
  public:
    /// The panel whose rows are watched.
    Ref<CurrencyManager> panel;

    /// Shows on `label` what the buy button of `row` lacks.
    void Watch(const UpgradeEntry& row, TextLabel& label);
    /// The money a row lacks for its next purchase, as the label says it; empty when none
    /// is missing or the row is at its cap.
    static std::string MissingMoney(const UpgradeEntry& row, const CurrencyManager& panel);

  protected:
    /// After the panel has set its buttons for the frame.
    void OnLateFrame() override;

  private:
    struct Watched {
        const UpgradeEntry* row = nullptr;
        Ref<TextLabel> label;
        bool dimmed = false;
    };
    std::array<Watched, 5> rows_;
    /// The money the labels were last worked out for; they change only with it or a button.
    std::string seenMoney_;
    bool seen_ = false;
};

} // namespace buzz
