// A worker bee's endless trip: to a flower of its side, through the side's center points,
// along a flight route to one of its two hives (building them on its first visits, else
// leaving a honey drop), through the back-center points and along a route back.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

#include <string>
#include <vector>

namespace buzz {

class PathFollower;
class ProcessManager;

class BeeController : public Behaviour {
  public:
    /// The leg that nextTarget plans next.
    enum targetState { atFlower = 0, atCenter = 1, atHive = 2, atBackCenter = 3 };

    /// Factor on the base speed while the tap-tap flag is on. Default 2.
    float TapTapSpeedMultiplier = 2.0f;
    /// Trail shown while the tap-tap speed is on.
    Ref<SceneObject> TrailObj1;
    /// Trail shown while a speed booster holds the bee.
    Ref<SceneObject> TrailObj2;
    /// Moves the bee along a flight route.
    Ref<PathFollower> pathFollower;
    /// The bee's visible body.
    Ref<SceneObject> beeBody;
    /// Rotation markers for the body: on a route to the hive, back to the flowers, at rest.
    Ref<SceneObject> beeBodyRotate;
    Ref<SceneObject> beeBodyRotateplus;
    Ref<SceneObject> beeBodyRotateStay;
    /// The manager, found at StartWork.
    Ref<ProcessManager> processmanager;
    /// The stay time in seconds: length of a rest and delay of the drop. Default 2.
    float BeeSettingTimeDelay = 2.0f;
    /// False while a speed booster holds this bee. Default true.
    bool BeeSpeedIncreaseCheck = true;
    /// Current flight speed, set every frame while flying.
    float beeSpeed = 0.0f;
    /// "left" or "right", set before StartWork.
    std::string BeeSide;
    /// The goal of the current leg.
    Ref<SceneObject> target;
    /// True while resting at a flower or hive.
    bool isStay = false;
    /// "F" flower, "C" center point, "H" hive, "BC" back-center point, "f" before the first plan.
    std::string CurTarget;
    /// Cursor into the center or back-center points of the current stretch.
    int centerIndex = 0;
    std::vector<Ref<SceneObject>> BackCenterArr;
    std::vector<Ref<SceneObject>> CenterArr;
    targetState tState = atFlower;
    /// The bee's two hive points.
    std::vector<Ref<SceneObject>> MyHives{2};
    /// Index of the bee's first hive point; StartWork advances it by 2.
    int hiveIndex = 0;
    /// True while the path follower moves the bee.
    bool WayPointMovementCheck = false;
    /// The hive point at which a honey drop is due.
    Ref<SceneObject> TempTarget;
    /// False until the first flower leg has been planned.
    bool firTimeChk = false;
    /// Which hive is next to fill: true the first, false the second. Default true.
    bool HiveFillCheck = true;
    /// Not read by any operation.
    int BeeIndex = 0;
    /// Not read by any operation. Default true.
    bool GoToHiveCheck = true;

    /// Begins the endless trip (after BeeSide and hiveIndex are set).
    void StartWork();
    /// Plans the next leg from tState.
    void nextTarget();
    void GoToFlower();
    void GoToCenter();
    void GoToHive();
    void GoToBackCenter();
    /// Chooses the hive of the coming hive leg and sets target to it.
    void HiveCreateFillstatus();
    /// Shows a hive object and grows it to full size over 2 s.
    void createHive(Ref<SceneObject> HiveObj);
    /// Places a honey drop at a hive object; it is removed 20 s later.
    void DropObjectHoney(Ref<SceneObject> hive);
    /// A rest at a flower or hive.
    Sequence Unstay();
    /// The drop at the end of a filling visit's rest.
    Sequence DropHoneyTimeDelay();

  protected:
    void OnFrame() override;

  private:
    void StartRoute(bool reverse);
    void SetBodyRotation(const Ref<SceneObject>& marker);
    /// Turns towards the goal unless it is still the goal of the last turn and nothing
    /// else has turned the bee since: flying straight at it keeps the same heading.
    void FaceGoal(const glm::vec3& goal);

    glm::vec3 facedGoal_{0.0f};
    glm::quat facedRotation_{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace buzz
