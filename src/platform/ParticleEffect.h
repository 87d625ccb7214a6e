// A world effect (coin burst, sparkles) that the renderer draws while it plays. It plays
// when its object becomes active unless told not to, stops after its duration unless it
// loops, and can remove its object when done, as a copied one-shot effect should.
#pragma once
#include "platform/Component.h"

#include <cstdint>
#include <string>

namespace buzz {

class ParticleEffect : public Component {
  public:
    ParticleEffect() : Component(true) {}
    /// Which effect the renderer draws (e.g. "CoinBurst").
    std::string name;
    /// Seconds one play lasts; default 1.
    float duration = 1.0f;
    /// Plays again and again until stopped; default false.
    bool loop = false;
    /// Starts when the object becomes active; default true.
    bool playOnActivate = true;
    /// Removes the object when a play ends by itself; default false.
    bool removeWhenDone = false;
    /// Hides the object when a play ends by itself, so the next show plays it again;
    /// default false.
    bool hideWhenDone = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Scene time of the latest Play, seconds.
    double StartTime() const { return startTime_; }
    /// Grows by one with every Play, so the renderer can start a fresh burst.
    uint64_t PlayCount() const { return plays_; }

  protected:
    void OnActivate() override;
    void OnFrame() override;

  private:
    bool playing_ = false;
    double startTime_ = 0.0;
    uint64_t plays_ = 0;
};

} // namespace buzz
