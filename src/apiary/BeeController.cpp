/*
 * Flies a bee round its loop as a small state machine. CurTarget names the leg being flown and
 * tState the one nextTarget plans next, so planning a leg usually sets both. StartWork must come
 * first: it finds the manager, claims the hive points and plans the first leg. From then on
 * OnFrame moves the bee, by path follower on the hive and return legs and straight otherwise, and
 * calls nextTarget on arrival. At flowers and hives isStay halts OnFrame until the Unstay sequence
 * clears it.
 */
#include "apiary/BeeController.h"

#include "apiary/HiveMechanism.h"
#include "apiary/ProcessManager.h"
#include "camera/MultiTouchCountScript.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/PathFollower.h"
#include "platform/Tween.h"

#include <glm/gtx/norm.hpp>

namespace buzz {

namespace {
// Measured to the target on routes as well as straight stretches, so a route passing this close to
// it ends the leg.
constexpr float ArrivalRadius = 0.1f;
/// Straight stretches and routes run at five times the bee's speed.
constexpr float SpeedScale = 5.0f;
// Replaces the manager's speed instead of multiplying it. With SpeedScale the bee covers 25 * 5 =
// 125 units a second.
constexpr float BoostedSpeed = 25.0f;
constexpr float BoostedStay = 0.25f;

// Gives null both for a missing point and for a point without the component, so callers need only
// one test.
HiveMechanism* MechanismOf(const Ref<SceneObject>& hivePoint) {
    return hivePoint ? hivePoint->Get<HiveMechanism>() : nullptr;
}

/// The hive object of a hive point is its parent; a point without one stands for itself.
Ref<SceneObject> HiveObjectOf(const Ref<SceneObject>& hivePoint) {
    if (!hivePoint) return {};
    SceneObject* parent = hivePoint->Parent();
    return Ref<SceneObject>(parent ? parent : hivePoint.Get());
}

void ShowTrail(const Ref<SceneObject>& trail, bool shown) {
    BUZZ_ASSERT(trail, "a bee was made without its trails");
    if (trail) trail->SetActive(shown);
}
} // namespace

void BeeController::StartWork() {
    SceneObject* managerObject = GetWorld().FindWithTag("ProcessManager");
    ProcessManager* manager = managerObject ? managerObject->Get<ProcessManager>() : nullptr;
    if (!manager) manager = ProcessManager::Instance;
    processmanager = Ref<ProcessManager>(manager);
    BUZZ_ASSERT(manager, "a bee started work in a scene without an apiary manager");
    if (!manager) return;
    BUZZ_ASSERT(pathFollower, "a bee was made without its path follower");
    // StartRoute draws a new route for each route leg. This one counts before that: the first
    // flight is straight, but the rest after it sets WayPointMovementCheck, and OnFrame then
    // compares against this path's length.
    if (pathFollower && !manager->wapPathclass.empty()) {
        const int route =
            Application::Current()->Rng().Range(0, static_cast<int>(manager->wapPathclass.size()));
        pathFollower->path = manager->wapPathclass[route].path;
    }
    tState = atFlower;
    beeSpeed = manager->CurrentSpeed;

    MyHives.resize(2);
    const int mode = ProcessManager::CurrentMode;
    const std::vector<Ref<SceneObject>>* points =
        mode >= 0 && mode < static_cast<int>(manager->hiveclass.size()) ? &manager->hiveclass[mode].HivePoints
                                                                        : nullptr;
    // An index outside the mode's list gives an empty Ref, so MyHives keeps two slots even when
    // the points run out.
    auto hivePoint = [points](int index) -> Ref<SceneObject> {
        if (!points || index < 0 || index >= static_cast<int>(points->size())) return {};
        return (*points)[index];
    };
    MyHives[0] = hivePoint(hiveIndex);
    hiveIndex += 1;
    MyHives[1] = hivePoint(hiveIndex);
    hiveIndex += 1;
    if (!MyHives[0] || !MyHives[1]) Log::Warning("A bee was given a hive point the mode does not have");

    CenterArr = manager->AssignCenterArr(BeeSide);
    BackCenterArr = manager->AssignBackCenterArr(BeeSide);
    CurTarget = "f";
    nextTarget();
    isStay = false;
}

void BeeController::nextTarget() {
    switch (tState) {
    case atFlower:
        GoToFlower();
        break;
    case atCenter:
        GoToCenter();
        break;
    case atHive:
        GoToHive();
        break;
    case atBackCenter:
        GoToBackCenter();
        break;
    }
}

// Sets up the follower completely before Start. The path is chosen first because the start point
// depends on its length: with 8 points a forward route runs from 0 to 7 and a reverse one from 7
// to 0, the ends OnFrame tests for.
void BeeController::StartRoute(bool reverse) {
    WayPointMovementCheck = true;
    BUZZ_ASSERT(pathFollower, "a bee was made without its path follower");
    if (!pathFollower) return;
    BUZZ_ASSERT(processmanager, "a bee flies a route before it started work");
    if (processmanager && !processmanager->wapPathclass.empty()) {
        const auto& routes = processmanager->wapPathclass;
        const int route = Application::Current()->Rng().Range(0, static_cast<int>(routes.size()));
        pathFollower->path = routes[route].path;
    }
    pathFollower->reverse = reverse;
    pathFollower->moveToPath = true;
    pathFollower->startPoint = reverse ? pathFollower->path.Count() - 1 : 0;
    pathFollower->Start();
}

void BeeController::SetBodyRotation(const Ref<SceneObject>& marker) {
    BUZZ_ASSERT(beeBody && marker, "a bee was made without its body or a rotation marker");
    if (beeBody && marker) beeBody->transform.SetRotation(marker->transform.Rotation());
}

void BeeController::GoToFlower() {
    BUZZ_ASSERT(processmanager, "a bee looks for a flower before it started work");
    // May be empty when the side has no flower; OnFrame then asks again each frame it is not
    // resting.
    target = processmanager ? processmanager->AssignFlower(BeeSide) : Ref<SceneObject>();
    tState = atCenter;
    CurTarget = "F";
    GoToHiveCheck = false;
    if (firTimeChk) {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        StartRoute(true);
        SetBodyRotation(beeBodyRotateplus);
    } else {
        // The first flight, from the spawn point to the first flower, is straight.
        firTimeChk = true;
    }
}

void BeeController::GoToCenter() {
    CurTarget = "C";
    // With two points, the first two calls aim at points 0 and 1, the third resets the cursor and
    // the fourth plans the hive. The third leaves target alone, so the bee still counts as arrived
    // on the next frame.
    if (centerIndex < static_cast<int>(CenterArr.size())) {
        target = CenterArr[centerIndex];
        centerIndex += 1;
        tState = atCenter;
    } else {
        // The bee stands on the last center point: the next frame plans the hive leg.
        centerIndex = 0;
        tState = atHive;
    }
}

void BeeController::GoToHive() {
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    CurTarget = "H";
    GoToHiveCheck = true;
    HiveCreateFillstatus();
    tState = atBackCenter;
    StartRoute(false);
    SetBodyRotation(beeBodyRotate);
}

void BeeController::GoToBackCenter() {
    CurTarget = "BC";
    if (centerIndex < static_cast<int>(BackCenterArr.size())) {
        target = BackCenterArr[centerIndex];
        centerIndex += 1;
        tState = atBackCenter;
    } else {
        // The cursor is shared with GoToCenter, which relies on finding it at 0.
        centerIndex = 0;
        tState = atFlower;
    }
}

// Starting with all hive flags false, and if nothing else changes them, the visits go: build
// first, fill first, build second, fill second, then fill first and second in turn. Filling one
// hive clears the other's isFilled, which makes that one eligible again. The flags change here, at
// planning time, so they are already set when the bee arrives.
void BeeController::HiveCreateFillstatus() {
    HiveMechanism* h0 = MechanismOf(MyHives[0]);
    HiveMechanism* h1 = MechanismOf(MyHives[1]);
    if (!h0 || !h1) return;
    if (!h0->isCreated) {
        target = MyHives[0];
        h0->isCreated = true;
    } else if (!h0->isFilled && HiveFillCheck) {
        HiveFillCheck = false;
        target = MyHives[0];
        h0->isFilled = true;
        h1->isFilled = false;
    } else if (!h1->isCreated) {
        target = MyHives[1];
        h1->isCreated = true;
    } else if (h1->isFilled || HiveFillCheck) {
        // Nothing to choose: the bee stays on its last center point.
    } else {
        HiveFillCheck = true;
        target = MyHives[1];
        h1->isFilled = true;
        h0->isFilled = false;
    }
}

void BeeController::createHive(Ref<SceneObject> HiveObj) {
    BUZZ_ASSERT(HiveObj, "a bee builds a hive that does not exist");
    if (!HiveObj) return;
    HiveObj->SetActive(true);
    Tween::Scale(*HiveObj, glm::vec3(1.0f), 2.0f);
}

void BeeController::DropObjectHoney(Ref<SceneObject> hive) {
    BUZZ_ASSERT(hive && processmanager && processmanager->DropObject,
                "a honey drop needs its hive and the manager's drop template");
    if (!hive || !processmanager || !processmanager->DropObject) return;
    SceneObject& drop = GetWorld().Copy(processmanager->DropObject, hive->transform.Position(),
                                        hive->transform.Rotation(), hive.Get());
    GetWorld().Remove(drop, 20.0);
}

Sequence BeeController::Unstay() {
    WayPointMovementCheck = true;
    // Copied once, so the honey fill and the wait last equally long.
    const float stay = BeeSettingTimeDelay;
    if (CurTarget == "H") {
        HiveMechanism* h0 = MechanismOf(MyHives[0]);
        HiveMechanism* h1 = MechanismOf(MyHives[1]);
        if (h0 && h0->isFilled)
            h0->FillHoney(stay);
        else if (h1 && h1->isFilled)
            h1->FillHoney(stay);
    }
    co_await Wait(stay);
    isStay = false;
}

Sequence BeeController::DropHoneyTimeDelay() {
    co_await Wait(BeeSettingTimeDelay);
    DropObjectHoney(HiveObjectOf(TempTarget));
}

void BeeController::FaceGoal(const glm::vec3& goal) {
    Transform& self = GetTransform();
    // The stored rotation starts as all zeros, which no real rotation equals, so the first call
    // always turns. OnFrame resets the rotation on arrival, which forces a fresh turn on the next
    // straight stretch.
    if (goal == facedGoal_ && self.LocalRotation() == facedRotation_) return;
    self.LookAt(goal);
    facedGoal_ = goal;
    facedRotation_ = self.LocalRotation();
}

// Sets speed and rest length, moves the bee, then handles arrival. Nothing here runs during a
// rest, so a booster that starts meanwhile takes effect only afterwards.
void BeeController::OnFrame() {
    if (isStay) return;
    const float baseSpeed = ProcessManager::Instance ? ProcessManager::Instance->CurrentSpeed : 0.0f;
    if (!BeeSpeedIncreaseCheck) {
        BeeSettingTimeDelay = BoostedStay;
        beeSpeed = BoostedSpeed;
        ShowTrail(TrailObj2, true);
    } else if (MultiTouchCountScript::Instance && MultiTouchCountScript::Instance->TapTapSpeedCheck) {
        BeeSettingTimeDelay = 1.0f;
        beeSpeed = baseSpeed * TapTapSpeedMultiplier;
        ShowTrail(TrailObj1, true);
    } else {
        beeSpeed = baseSpeed;
        ShowTrail(TrailObj2, false);
        ShowTrail(TrailObj1, false);
        BeeSettingTimeDelay = beeSpeed == 0.0f ? 2.0f : 1.0f;
    }

    // A side with no flower yet: the bee waits where it is until one is shown.
    if (!target && CurTarget == "F" && processmanager) target = processmanager->AssignFlower(BeeSide);

    Transform& self = GetTransform();
    // Taken before the flag can be cleared below, so the frame that ends a route makes no straight
    // move; any remaining gap to the target is flown from the next frame on.
    const bool onRoute = WayPointMovementCheck;
    if (onRoute) {
        BUZZ_ASSERT(pathFollower, "a bee was made without its path follower");
        if (pathFollower) {
            pathFollower->speed = beeSpeed * SpeedScale;
            const int current = pathFollower->CurrentWayPoint();
            const int last = pathFollower->path.Count() - 1;
            if ((current == last && !pathFollower->reverse) || (current == 0 && pathFollower->reverse)) {
                pathFollower->Stop();
                WayPointMovementCheck = false;
                SetBodyRotation(beeBodyRotateStay);
            }
        } else {
            WayPointMovementCheck = false;
        }
    }
    if (!target) return;
    const glm::vec3 goal = target->transform.Position();
    if (!onRoute) {
        self.MoveTowards(goal, beeSpeed * GetWorld().FrameTime() * SpeedScale);
        FaceGoal(goal);
    }

    if (glm::distance(self.Position(), goal) > ArrivalRadius) return;
    // Must come before nextTarget, which may set the tilt and body rotation of a new route.
    self.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetBodyRotation(beeBodyRotateStay);
    if (CurTarget == "F") {
        isStay = true;
        // Started before nextTarget because Unstay looks for "H" in CurTarget, which nextTarget
        // overwrites.
        StartSequence(Unstay(), "Unstay");
        nextTarget();
    } else if (CurTarget == "H") {
        isStay = true;
        HiveMechanism* h0 = MechanismOf(MyHives[0]);
        HiveMechanism* h1 = MechanismOf(MyHives[1]);
        auto buildAndDrop = [this](HiveMechanism* hive) {
            createHive(HiveObjectOf(target));
            // A building visit leaves isFilled false for that hive, so it gives no drop.
            if (hive && hive->isCreated && hive->isFilled) {
                // nextTarget moves target to a back-center point while the drop is still waiting,
                // so the hive point is kept separately.
                TempTarget = target;
                StartSequence(DropHoneyTimeDelay(), "DropHoneyTimeDelay");
            }
        };
        if (target == MyHives[0] || (h0 && !h0->isCreated))
            buildAndDrop(h0);
        else if (target == MyHives[1] || (h1 && !h1->isCreated))
            buildAndDrop(h1);
        StartSequence(Unstay(), "Unstay");
        nextTarget();
    } else {
        nextTarget();
    }
}

} // namespace buzz
