// Pops up a power-up button from time to time: every period one is drawn at
// random and shown, with its bar starting to fill, if the apiary has bees
// enough for it.
#pragma once
#include "boosters/PowerUpButtonPropert.h"
#include "platform/Behaviour.h"

#include <vector>

namespace buzz {

class PowerUpButtonsScript : public Behaviour {
  public:
    /// Seconds between two draws. Default 30.
    float timeDelayValue = 30.0f;
    /// The power-up buttons.
    std::vector<PowerUpButtonPropert> powerupButton;
    /// Index of the button drawn last.
    int value = 0;

    /// Draws a button every `timeDelayValue` seconds for as long as the object
    /// lives.
    Sequence DrawLoop();

  protected:
    void OnStart() override;
};

} // namespace buzz
