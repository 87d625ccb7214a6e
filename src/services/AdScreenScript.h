// The full-screen ad screen of our own ad network: while the network shows an ad it covers
// the game with the house ad and its countdown, then the close button; a rewarded ad can
// be skipped during its countdown, for no reward. The game under it is paused through the
// scene's time scale; the countdown runs on unscaled time, so it goes on regardless.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class LocalAdNetwork;
class TextLabel;

class AdScreenScript : public Behaviour {
  public:
    Ref<SceneObject> screen;
    Ref<TextLabel> countdown;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> skipButton;

    /// The player's close or skip: the game runs again before the network reports the end.
    void CloseFunction();

  protected:
    void OnStart() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void OnRemove() override { Resume(); }

  private:
    void Refresh();
    void Pause();
    void Resume();

    float scaleBefore_ = 1.0f;
    bool paused_ = false;
};

/// Our own network when the application runs it, else null (a test's scripted service).
LocalAdNetwork* LocalAds();

} // namespace buzz
