// The one place where the player's money and cash change: every earning and every payment
// goes through here, which saves at once; money changes refresh the money label with the
// short form and are announced to the listeners the scene wired.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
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
    /// Told after every earning and every spend of money.
    Listeners moneyChanged;

    /// Adds `money` to the money, refreshes the label, saves and tells the listeners.
    void AddCurrency(std::string_view money);
    /// Takes `money` from the money, refreshes the label, saves and tells the listeners.
    /// An amount larger than the money is refused with a warning, changes nothing and
    /// gives false.
    bool SubstractMoney(std::string_view money);
    /// Takes `amount` from the cash and saves; a larger amount is refused and gives false.
    static bool SpendCash(std::string_view amount);
    /// Shows the short form of `val` on `label` and remembers the record's money.
    void ChangeFormat(const Ref<TextLabel>& label, std::string_view val);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
};

} // namespace buzz
