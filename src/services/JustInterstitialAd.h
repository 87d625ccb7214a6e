// Shows an interstitial ad when the scene's controls call for one (the player moves on to
// the next apiary), but never in a run's first minutes and never soon after the last.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class JustInterstitialAd : public Behaviour {
  public:
    /// Seconds from the start of the run before the first interstitial. Default 300.
    double notBeforeSeconds = 300.0;
    /// Seconds from one interstitial to the next, at least. Default 180.
    double everySeconds = 180.0;

    /// Shows a ready interstitial when the run's pacing allows one.
    void ShowInterstitialAd();
};

} // namespace buzz
