// The money label's counter: its text holds the money at once (what the game and the
// sim read), while its drawing counts up to it over a few frames, as idle games do. A
// payment shows the lower amount at once, so the player sees what a purchase cost.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>

namespace buzz {

class CurrencyManagerScript;
class TextLabel;

class MoneyRollUp : public Behaviour {
  public:
    /// The money owner, whose last shown amount the counter follows.
    Ref<CurrencyManagerScript> money;
    /// The label drawn rolling.
    Ref<TextLabel> label;
    /// Scene seconds a roll takes; default 0.4.
    double rollSeconds = 0.4;

    /// The amount drawn now, as a money string.
    std::string ShownAmount() const;

  protected:
    void OnLateFrame() override;

  private:
    std::string target_;
    double from_ = 0.0;
    double to_ = 0.0;
    double shown_ = 0.0;
    double rollStart_ = 0.0;
    bool rolling_ = false;
};

} // namespace buzz
