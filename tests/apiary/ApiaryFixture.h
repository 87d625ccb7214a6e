// A small apiary built straight into a test world: one mode with eight hive points in a
// row, two plants (left and right) with three flower places each, one center and one
// back-center point per side, two short routes, queens with eggs, and a jar with its
// trigger on a conveyor. Stepped at 60 frames a second with a fixed seed.
#pragma once
#include "apiary/BeeController.h"
#include "apiary/FillJarScript.h"
#include "apiary/HiveMechanism.h"
#include "apiary/HoneyDropMover.h"
#include "apiary/ObjectMoveLoopScrip.h"
#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/CurrencyManagerScript.h"
#include "money/Preferences.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Body.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/PathFollower.h"
#include "platform/TextLabel.h"
#include "platform/Volume.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace buzz::testing {

// A test calls Build once, adjusts preferences or fields as it needs, then steps the world and
// looks at the result. The pointers below are null and the lists empty until Build has run, so
// helpers that go through them, such as Bees, need it first.
class ApiaryTest : public ::testing::Test {
  protected:
    static constexpr double Step = 1.0 / 60.0;
    static constexpr int HivePointCount = 8;

    // The order of these three matters: members are built from the top down and destroyed from the
    // bottom up, so the log exists before the application and outlasts it, and the world reference
    // is taken from an application already built.
    LogCapture log;
    Application app{Settings()};
    World& world = app.GetWorld();
    ProcessManager* manager = nullptr;
    FillJarScript* jar = nullptr;
    ObjectMoveLoopScrip* belt = nullptr;
    // Filled side by side: entry h of one list is the hive object, entry h of the other is the
    // point under it that carries the mechanism.
    std::vector<SceneObject*> hiveObjects;
    std::vector<SceneObject*> hivePoints;
    std::vector<SceneObject*> flowers; ///< plant 0's places (left), then plant 1's (right)
    std::shared_ptr<Material> honeyMaterial = std::make_shared<Material>("JarHoney");

    // Static because it runs in the initialiser of `app`, while the fixture is still being
    // constructed.
    static ApplicationSettings Settings() {
        ApplicationSettings settings;
        settings.memoryStorage = true;
        settings.seed = 7;
        return settings;
    }

    Preferences Prefs() { return Preferences::Instance(); }

    SceneObject& Point(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.Create(name, parent);
        object.transform.SetPosition(position);
        return object;
    }

    /// Builds the apiary; `withMoney` adds the money and experience managers.
    void Build(bool withMoney = true) {
        SceneObject& root = world.Create("Manager");
        root.tag = "ProcessManager";
        // These stay null without money, and the later steps test them to decide what to connect.
        CurrencyManagerScript* money = nullptr;
        CurrencyManager* panel = nullptr;
        EXPLevelScript* exp = nullptr;
        if (withMoney) {
            money = &root.Add<CurrencyManagerScript>();
            money->_currencyValueText = &world.Create("MoneyText", &root).Add<TextLabel>();
            // Caps high enough that the panel never clamps the speed level.
            panel = &root.Add<CurrencyManager>();
            panel->ModeRequirement = {EachModeDetailClass{50, 50, 5.0f}};
            exp = &root.Add<EXPLevelScript>();
        }
        manager = &root.Add<ProcessManager>();
        // Waits until the process manager exists, as it needs both. A panel implies a money
        // manager, since the same branch makes them.
        if (panel) panel->ListenTo(*money, *manager);

        HivesClass mode;
        mode.EvnObject = &world.Create("Surroundings");
        mode.EvnObject->SetActive(false);
        for (int h = 0; h < HivePointCount; ++h) {
            // Hives stand two units apart and centred on x = 0: hive 0 at -7, hive 3 at -1, hive 7
            // at 7, so four fall on each side.
            SceneObject& hive = Point("Hive" + std::to_string(h), {-7.0f + 2.0f * h, 10.0f, 0.0f});
            hive.transform.SetLocalScale(glm::vec3(0.3f));
            SceneObject& point = world.Create("HivePoint", &hive);
            auto& mechanism = point.Add<HiveMechanism>();
            SceneObject& honey = world.Create("Honey", &point);
            // Honey has its own flag off besides the hive's, so activating the hive alone does not
            // show it.
            honey.SetActive(false);
            mechanism.Honey = &honey;
            hive.SetActive(false);
            hiveObjects.push_back(&hive);
            hivePoints.push_back(&point);
            mode.HivePoints.emplace_back(&point);
        }
        // The mode is copied into the list, so it is handed over only after the loop has filled
        // its hive points.
        manager->hiveclass = {mode};

        for (int p = 0; p < 2; ++p) {
            // Mirrors one layout for both plants: the left one is at x = -6 with flowers at -5, -6
            // and -7, the right one at 6 with flowers at 5, 6 and 7.
            const float side = p == 0 ? -1.0f : 1.0f;
            SceneObject& plant = Point("Plant" + std::to_string(p), {side * 6.0f, 0.0f, 0.0f});
            PlantClass entry;
            entry.PlantObj = &plant;
            for (int k = 0; k < 3; ++k) {
                SceneObject& flower = Point("Flower", {side * (5.0f + k), 1.0f, 0.0f}, &plant);
                flower.tag = p == 0 ? "LeftFlowers" : "RightFlowers";
                // A plant carries one flower from the start; the other two are bought.
                flower.SetActive(k == 0);
                entry.FlowerObj.emplace_back(&flower);
                // Place k of plant p is therefore entry p * 3 + k: entry 4 is the right plant's
                // second flower, at x = 6.
                flowers.push_back(&flower);
            }
            // The first flower's own flag is on, but it is not active in the hierarchy until its
            // plant is.
            plant.SetActive(false);
            manager->plantClass.push_back(entry);
        }

        // With a single point in each list, a choice from it has only one outcome, which keeps
        // positions predictable for the tests.
        manager->LCenterArr = {&Point("LCenter", {-3.0f, 4.0f, 0.0f})};
        manager->RCenterArr = {&Point("RCenter", {3.0f, 4.0f, 0.0f})};
        manager->LBackCenterArr = {&Point("LBack", {-3.0f, 6.0f, 0.0f})};
        manager->RBackCenterArr = {&Point("RBack", {3.0f, 6.0f, 0.0f})};
        // Each route is a straight climb from height 6 to 8, the first at z = 2 and the second at
        // z = -2.
        manager->wapPathclass = {WayPathClass{WayPath(std::vector<glm::vec3>{{0, 6, 2}, {0, 8, 2}})},
                                 WayPathClass{WayPath(std::vector<glm::vec3>{{1, 6, -2}, {1, 8, -2}})}};

        manager->BeeParent = &world.Create("Bees");
        manager->LeftInstantiatePoint = &Point("LeftSpawn", {-4.0f, 2.0f, 0.0f});
        manager->RightInstantiatePoint = &Point("RightSpawn", {4.0f, 2.0f, 0.0f});
        manager->NewBeeLeftInstantiatePoint = &Point("LeftHatch", {-2.0f, 12.0f, 0.0f});
        manager->NewBeeRightInstantiatePoint = &Point("RightHatch", {2.0f, 12.0f, 0.0f});
        manager->LeftQueenBee = &Point("LeftQueen", {-2.0f, 14.0f, 0.0f});
        manager->RightQueenBee = &Point("RightQueen", {2.0f, 14.0f, 0.0f});
        // The two eggs differ only in name and in the manager field that receives them. Both start
        // hidden and kinematic, so physics does not move them until that is changed.
        for (bool left : {true, false}) {
            SceneObject& egg = world.Create(left ? "LeftEgg" : "RightEgg");
            egg.Add<Body>().isKinematic = true;
            egg.SetActive(false);
            (left ? manager->LeftQueenEge : manager->RightQueenEge) = &egg;
        }
        manager->LeftQueenParticlePoint = &Point("LeftHatchEffect", {-2.0f, 12.0f, 0.0f});
        manager->RightQueenPartilePoint = &Point("RightHatchEffect", {2.0f, 12.0f, 0.0f});
        // The prefabs are functions that furnish an object handed to them. This one only names it,
        // which is enough for a test to find the effect.
        manager->NewBeeInstantiateParticle = [](SceneObject& effect) { effect.name = "HatchEffect"; };
        // Captures nothing from the fixture: the parts are created through the bee's own world and
        // as its children, so each bee gets a separate set. The follower is added first because
        // the controller is then pointed at it.
        manager->BeePrefab = {[](SceneObject& bee) {
            bee.name = "Bee";
            bee.tag = "Bee";
            auto& follower = bee.Add<PathFollower>();
            auto& controller = bee.Add<BeeController>();
            controller.pathFollower = &follower;
            controller.beeBody = &bee.GetWorld().Create("Body", &bee);
            controller.TrailObj1 = &bee.GetWorld().Create("Trail1", &bee);
            controller.TrailObj2 = &bee.GetWorld().Create("Trail2", &bee);
            controller.beeBodyRotate = &bee.GetWorld().Create("RotateToHive", &bee);
            controller.beeBodyRotateplus = &bee.GetWorld().Create("RotateToFlower", &bee);
            controller.beeBodyRotateStay = &bee.GetWorld().Create("RotateStay", &bee);
        }};
        manager->DropObject = HoneyDropMover::BuildDrop;
        manager->CoinTextPrefab = [](SceneObject& popUp) { popUp.name = "CoinText"; };
        manager->parentConvas = &world.Create("PopUps");

        SceneObject& jarObject = Point("JarTrigger", {0.0f, 0.0f, 0.0f});
        auto& trigger = jarObject.Add<Volume>();
        trigger.isTrigger = true;
        trigger.size = glm::vec3(2.0f);
        jar = &jarObject.Add<FillJarScript>();
        // The fixture keeps the same material, so a test can look at it without going through the
        // jar.
        jar->HoneyMaterial = honeyMaterial;
        jar->FillJarObj = &world.Create("FullJar");
        jar->FillJarObj->SetActive(false);
        // Without the money managers nothing is added here, and a delivery brings no experience.
        // The handler keeps a Ref and tests it before use, in case the experience manager is gone
        // by the time a jar is delivered.
        if (exp)
            jar->delivered.Add([xp = Ref<EXPLevelScript>(exp)] {
                if (xp) xp->CalculateExpPointFunction(1);
            });

        SceneObject& beltObject = world.Create("Belt");
        belt = &beltObject.Add<ObjectMoveLoopScrip>();
        belt->BeltAnimator = &beltObject.Add<Animator>();
        // Both jars begin at the same spot, ten units before the entry. The stops follow at x =
        // -10, 0 and 10, all at one height, with the filling stop directly below the jar trigger.
        belt->HoneyJar1 = &Point("Jar1", {-20.0f, -2.0f, 0.0f});
        belt->HoneyJar2 = &Point("Jar2", {-20.0f, -2.0f, 0.0f});
        belt->Position1 = &Point("Entry", {-10.0f, -2.0f, 0.0f});
        belt->position2 = &Point("Filling", {0.0f, -2.0f, 0.0f});
        belt->Position3 = &Point("Exit", {10.0f, -2.0f, 0.0f});
        belt->BlockHoney = &world.Create("BlockHoney");
        belt->BlockHoney->SetActive(false);
        belt->AlreadyFillJar1 = &world.Create("FullLook1");
        belt->AlreadyFillJar2 = &world.Create("FullLook2");
        belt->fracJourney = 0.2f;
        // Connected here rather than with the jar's other fields because the belt is created after
        // the jar.
        jar->objectMoveLoopScript = belt;
        // Comes last, once every field above is set, so that nothing it sets going meets a
        // half-connected apiary.
        world.FlushCreated();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(Step);
    }
    // Adding a half rounds to the nearest frame: 0.13 seconds is 7.8 frames and steps 8, where
    // cutting off the fraction would give 7.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// Steps until `done` holds, at most `seconds`; false if it never did.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step, so one that already holds returns true without
        // moving the world. The frame limit is cut down, not rounded: 0.13 seconds allows 7 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            world.Step(Step);
        }
        // Tests once more after the last step, which the loop has not looked at; with zero seconds
        // this is the only test.
        return done();
    }

    // Bees that no longer exist are skipped, so the result can be shorter than TempBeeStore and
    // its indices need not match.
    std::vector<BeeController*> Bees() const {
        std::vector<BeeController*> bees;
        for (const auto& bee : manager->TempBeeStore)
            if (bee) bees.push_back(bee->Get<BeeController>());
        return bees;
    }
    // Counts by tag, not by name: the child called Honey under each hive point is given no tag in
    // Build.
    size_t DropCount() const { return world.FindAllWithTag("Honey").size(); }
    // The amount as text, or an empty string while there is no CurrencyData instance, so a test
    // can ask at any time.
    std::string Money() const { return CurrencyData::Instance ? CurrencyData::Instance->currencyValue : ""; }
};

} // namespace buzz::testing
