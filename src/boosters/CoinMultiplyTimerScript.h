// The main-menu x2 booster: a rewarded ad doubles the coin multiplier for a number of
// minutes, counted down on screen in place of the offer button, then halves it again.
// Each minute of the countdown runs from 59 seconds down to 1, so it lasts 59 s.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>

namespace buzz {

class SceneObject;
class TextLabel;

class CoinMultiplyTimerScript : public Behaviour {
  public:
    /// The scene's booster; null while none is created.
    static CoinMultiplyTimerScript* Instance;

    /// Countdown display, shown while the booster runs.
    Ref<SceneObject> TimerObj;
    /// The offer button, hidden while the booster runs.
    Ref<SceneObject> ButtonObj;
    /// Countdown text.
    Ref<TextLabel> textInfo;
    /// Minutes of the requested booster, kept until its ad has paid.
    int value = 0;

    /// Keeps `Mint` minutes for the payment, then asks for the ad.
    void CoinMultiplyFunction(int Mint);
    /// Pays the booster: doubles the coin multiplier and starts the countdown.
    void CoinMultiplyWatchAdFunction();
    /// Counts `mint` minutes down on screen, then halves the coin multiplier.
    Sequence MultiplyTimerTimeDelay(int mint);

    /// The countdown's text for a minute and a second counter ("04 : 59", "00 : 01").
    static std::string TimeText(int minutes, int seconds);
    /// Scene seconds until the last running countdown ends; 0 when none runs.
    double SecondsLeft() const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    double endsAt_ = 0.0;
};

} // namespace buzz
