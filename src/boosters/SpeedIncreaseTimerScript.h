// The store speed booster: all bees fly faster by an offer's factor for its minutes,
// bought with cash or once per ad. The only booster that outlives a restart: the offer and
// the minutes left are stored per mode with the moment of the last minute, and the minutes
// that passed while the game was closed are counted off on return.
#pragma once
#include "boosters/SpeedIncreaseClass.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <vector>

namespace buzz {

class SceneObject;
class TextLabel;

class SpeedIncreaseTimerScript : public Behaviour {
  public:
    /// The scene's store booster; null while none is created.
    static SpeedIncreaseTimerScript* Instance;

    /// The store's watch-ad offer (offer 0 for an ad).
    Ref<SceneObject> StoreWatchAdPowerButton;
    /// Seconds counted within the current minute; more than 60 after a restart until the
    /// missed minutes are counted off.
    float timer = 0.0f;
    /// `timer` truncated.
    int score = 0;
    /// Remaining time as MM:SS.
    Ref<TextLabel> timerText;
    /// Whole minutes left after the current one; -1 while none runs.
    int mint = 10;
    /// Seconds shown: 59 - score.
    int sec = 0;
    /// The store's message panel and its text.
    Ref<TextLabel> LessPanelText;
    Ref<SceneObject> LessCoinPanel;
    /// The offers, by index.
    std::vector<SpeedIncreaseClass> speedincreaseclass;
    /// The booster's countdown display and its "X" factor text.
    Ref<SceneObject> TimerObj;
    Ref<TextLabel> TimerMultiplayText;
    /// True while the countdown runs.
    bool timerStart = false;
    /// Intermediate value of the conversion between offers.
    float CalculateAmount = 0.0f;

    /// Buys offer `indexValue` with cash, or says the cash is too low.
    void CoinMultiplierFunction(int indexValue);
    /// Asks for an ad that pays offer 0.
    void WatchAdCoinMultiplierFunction();
    /// Whether the watch-ad offer may be offered (not while it rests after a reward).
    bool WatchAdAllowed() const;
    /// Reward of the store's watch-ad offer: offer 0, the button resting 5 s.
    void CoinMultiplierWatchAdFunction();
    /// Starts, extends or switches the store booster to offer `indexValue`.
    void BoosterActivateFunction(int indexValue);
    /// The offer running, or -1.
    int RunningOffer() const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;

  private:
    bool ValidOffer(int index) const;
    void ShowFactor(int index);
    void Tick();
    void ShowMessage(std::string text);
    Sequence ResumeTimeDelay();
    Sequence WatchAdRestTimeDelay();
};

} // namespace buzz
