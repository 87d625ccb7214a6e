// The jar's trigger volume: every honey drop that enters is one delivery. It tells its
// listeners (the experience point), credits the per-bee earning times the coin multiplier,
// shows the earning above the jar and raises the jar's level; thirteen drops fill a jar.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <memory>
#include <vector>

namespace buzz {

class Material;
class ObjectMoveLoopScrip;

class FillJarScript : public Behaviour {
  public:
    /// Where earning pop-ups start; one is picked at random per delivery.
    std::vector<Ref<SceneObject>> CoinSpawnPoint;
    /// The jar line.
    Ref<ObjectMoveLoopScrip> objectMoveLoopScript;
    /// The jar honey's material; its float "_FillAmount" shows the level.
    std::shared_ptr<Material> HoneyMaterial;
    /// Shown when the jar is full.
    Ref<SceneObject> FillJarObj;
    /// The level as written to "_FillAmount": 3 is empty, lower is fuller. Default 3.
    float HoneyJarFillValue = 3.0f;
    /// Not read by any operation.
    Ref<SceneObject> TempTarget;
    /// Deliveries raise the level while true; false for 2 s after a full jar. Default true.
    bool check = true;
    /// Told at every delivery, before its earning is credited.
    Listeners delivered;

    /// Earning of one delivery now: the stored per-bee earning times the coin multiplier.
    static long long DeliveryEarning();
    /// Makes the earning pop-up of one delivery.
    void DropEarningText();
    /// Lets deliveries raise the level again 2 s after a full jar.
    Sequence TimeDelay();

  protected:
    void OnVolumeEnter(SceneObject& other) override;
};

} // namespace buzz
