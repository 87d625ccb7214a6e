// The upgrade and money manager of the game scene. For now it holds what the money
// display needs: its instance and the short form of floating-point amounts ("1.5K").
#pragma once
#include "platform/Behaviour.h"

#include <array>
#include <string>
#include <string_view>

namespace buzz {

class CurrencyManager : public Behaviour {
  public:
    /// The scene's manager; null while none is created.
    static CurrencyManager* Instance;
    /// Suffix after each division by 1000.
    static const std::array<std::string_view, 6> Currencysuffix;

    /// Short form of an amount: 1500 gives "1.5K", 10^18 and more give "Exceded".
    static std::string CurrencyToString(double val);

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
