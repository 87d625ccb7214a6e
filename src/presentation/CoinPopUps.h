// The coin pop-ups of the game scene: where coins are earned in a lump, a handful of coin
// images wait a moment, fly to the money counter, bounce there and hide. The coins are
// made once by the scene and reused, so a pop-up makes nothing and a frame of flight
// allocates nothing.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace buzz {

class SceneObject;

class CoinPopUps : public Behaviour {
  public:
    /// The scene's pop-ups; null while none is created.
    static CoinPopUps* Instance;

    /// The coins, switched off while free; each carries a UiRect anchored at this object's
    /// lower-left corner, an Image, CoinsMoveScript and CoinObjectDestroyScript.
    std::vector<Ref<SceneObject>> coins;
    /// Where the coins fly: the money counter.
    Ref<SceneObject> target;
    /// Coins set out by one pop-up; default 6.
    int coinsPerPopUp = 6;
    /// Slowest flight, design units per second; a coin that would not land and bounce
    /// before its removal flies faster. Default 1500.
    float speed = 1500.0f;
    /// Seconds the first coin waits before it shows; default 0.5.
    float delaySeconds = 0.5f;
    /// Seconds between two coins setting out; default 0.06.
    float staggerSeconds = 0.06f;
    /// Radius the coins start scattered in around the pop-up's point, design units; default 120.
    float spread = 120.0f;

    /// Sets coins out from a screen point (pixels from the lower left).
    void PopUp(const glm::vec2& screenPoint);
    /// From a point of the world, as the main camera shows it.
    void PopUpAtWorld(const glm::vec3& worldPoint);
    /// From the centre of an interface object (shown or not).
    void PopUpOver(const SceneObject& control);

    /// Coins out of the pool now, and those of them that fly.
    int CoinsOut() const;
    int CoinsFlying() const;

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    SceneObject* FreeCoin() const;
};

} // namespace buzz
