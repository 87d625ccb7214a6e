// The bar on a power-up button: it fills while the button shows, and the button
// goes when it is full. It fills by the seconds played, not by the frames, so
// the button stays as long at 30 as at 120 frames a second.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class Image;

class PowerUpButtonFillBarScript : public Behaviour {
  public:
    /// The bar whose fill amount shows how long the button stays.
    Ref<Image> FillBar;
    /// Fill gained per second: a step of 0.0025 every 60th of a second, full
    /// in 6.67 s.
    static constexpr float FillPerSecond = 0.0025f * 60.0f;

    /// Empties the bar and fills it, then hides the button.
    void FillBarFunction();
    Sequence FillSequence();
};

} // namespace buzz
