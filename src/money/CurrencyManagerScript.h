// The one place where the player's money changes: every earning and every purchase goes
// through here, which refreshes the money label with the short form and saves at once.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <string_view>

namespace buzz {

class TextLabel;

class CurrencyManagerScript : public Behaviour {
  public:
    /// The scene's money manager; null while none is created.
    static CurrencyManagerScript* Instance;

    /// The money string after the last label update.
    std::string actualMoney;
    /// The money label, set by the scene.
    Ref<TextLabel> _currencyValueText;

    /// Adds `money` to the money, refreshes the label and saves.
    void AddCurrency(std::string_view money);
    /// Takes `money` from the money, refreshes the label and saves. An amount larger than
    /// the money is refused with a warning and changes nothing.
    void SubstractMoney(std::string_view money);
    /// Shows the short form of `val` on `tmpro` and remembers the record's money.
    void ChangeFormat(const Ref<TextLabel>& tmpro, std::string_view val);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
};

} // namespace buzz
