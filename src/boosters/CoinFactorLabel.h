// Shows the coin multiplier beside the income ("x2") while a booster raises it, and
// nothing while it is 1, so a player sees why deliveries pay more. It sits on the label it
// writes and reads the apiary manager's factor each frame; the text changes only when
// the factor does.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class TextLabel;

class CoinFactorLabel : public Behaviour {
  public:
    /// The label that shows the factor.
    Ref<TextLabel> label;

    /// The text for a factor: "x2", or empty for 1 and below.
    static void Write(int factor, TextLabel& label);

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void Show();
    int shown_ = 0;
};

} // namespace buzz
