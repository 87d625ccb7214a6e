/*
 * Sets up the current mode's apiary from the stored progress and extends it as the player buys.
 * The start sequence shows plants, flowers and hives, then spawns the stored bees one by one;
 * while it runs NewBee spawns directly, and afterwards it drops a queen's egg that hatches later.
 * InstantiateIndex alternates the sides and HiveIndex hands out pairs of hive points. The flower
 * lists are rebuilt after each change and dealt out in turn. The mode buttons store the new mode
 * and then load another scene.
 */
#include "apiary/ProcessManager.h"

#include "apiary/BeeController.h"
#include "apiary/HiveMechanism.h"
#include "money/Preferences.h"
#include "money/StoredRanges.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Body.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/StaticReset.h"
#include "platform/World.h"
#include "progression/Statistics.h"

#include <string>

namespace buzz {

ProcessManager* ProcessManager::Instance = nullptr;
// References to the fields of ModeState, so both names read and write the same value.
int& ProcessManager::CurrentMode = ModeState::CurrentMode;
bool& ProcessManager::FirstCurrentValue = ModeState::FirstCurrentValue;

namespace {
const StaticReset resetInstance{[] { ProcessManager::Instance = nullptr; }};

void Show(const Ref<SceneObject>& object) {
    BUZZ_ASSERT(object, "the apiary was built without a mode's surroundings or a plant");
    if (object) object->SetActive(true);
}

/// The hive object of a hive point is its parent; a point without one stands for itself.
SceneObject* HiveObjectOf(const Ref<SceneObject>& hivePoint) {
    if (!hivePoint) return nullptr;
    SceneObject* parent = hivePoint->Parent();
    return parent ? parent : hivePoint.Get();
}

BeeController* ControllerOf(SceneObject& bee) {
    return bee.GetInChildren<BeeController>();
}
} // namespace

void ProcessManager::OnCreate() {
    Instance = this;
    const int modeSave = Preferences::Instance().ModeSave();
    // The stored mode is taken over only while this flag is set; later scene loads keep
    // CurrentMode as the mode buttons left it.
    if (FirstCurrentValue) {
        CurrentMode = modeSave;
        FirstCurrentValue = false;
    }
    Log::Info("Mode Save : " + std::to_string(modeSave));
}

void ProcessManager::OnStart() {
    StartSequence(StartSpawningTimeDelay(), "StartSpawningTimeDelay");
}

void ProcessManager::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

int ProcessManager::HiveCount() const {
    // A mode outside the table has no hive points, which makes its bee capacity 0 too.
    if (CurrentMode < 0 || CurrentMode >= static_cast<int>(hiveclass.size())) return 0;
    return static_cast<int>(hiveclass[CurrentMode].HivePoints.size());
}

int ProcessManager::BeeCapacity() const {
    // Each bee needs two hive points, so 7 points give room for 3 bees and the odd one stays
    // unused.
    return HiveCount() / 2;
}

Sequence ProcessManager::StartSpawningTimeDelay() {
    CurrentSpeed = Preferences::Instance().SpeedLevel() * StoreSpeedFactor;
    Log::Info("CurrentMode : : " + std::to_string(CurrentMode));
    if (CurrentMode >= 0 && CurrentMode < static_cast<int>(hiveclass.size()))
        Show(hiveclass[CurrentMode].EvnObject);
    else
        Log::Warning("No surroundings for mode " + std::to_string(CurrentMode));

    const Preferences prefs = Preferences::Instance();
    // A stored level above the number of plants in the scene is cut to that number.
    const int plants = std::min(prefs.PlantLevel(), static_cast<int>(plantClass.size()));
    for (int p = 0; p < plants; ++p)
        Show(plantClass[p].PlantObj);

    // Flowers appear in plant order, at most three places per plant; places the scene
    // already shows are passed over and not counted.
    int shown = 0;
    for (int p = 0; p < plants; ++p) {
        const auto& flowers = plantClass[p].FlowerObj;
        // With two plants, no flower shown yet and a flower level of 4, the first plant shows
        // three flowers and the second one. The plants are switched on beforehand because a flower
        // below a hidden parent counts as inactive here.
        for (size_t k = 0; k < 3 && k < flowers.size() && shown < prefs.FlowerLevel(); ++k) {
            if (flowers[k] && !flowers[k]->ActiveInHierarchy()) {
                flowers[k]->SetActive(true);
                ++shown;
            }
        }
    }
    // Collected once the flowers are switched on and before the first bee of this loop spawns, so
    // the bees start with filled lists.
    RefreshFlowerLists();
    CreateBuildHives();

    // Counting the bees of this scene keeps a hire made meanwhile (spawned at once) from
    // adding one bee more than the stored count.
    while (spawnedBees_ < Preferences::Instance().BeeCount()) {
        co_await Wait(Application::Current()->Rng().Range(0.3f, 0.5f));
        NewBee();
    }
    StartSequence(AllHivesActiveTimeDelay(), "AllHivesActiveTimeDelay");
    // From here on NewBee drops an egg instead of spawning a bee at once.
    NewBeeInstantiateCheck = false;
}

// Rebuilds the lists of both sides from the scene's tags. The turn cursors are left alone, since
// NextInTurn brings back one that points past a shorter list.
void ProcessManager::RefreshFlowerLists() {
    auto collect = [this](std::string_view tag, std::vector<Ref<SceneObject>>& objects,
                          std::vector<Ref<SceneObject>>& positions) {
        objects.clear();
        positions.clear();
        for (SceneObject* flower : GetWorld().FindAllWithTag(tag)) {
            objects.emplace_back(flower);
            positions.emplace_back(flower);
        }
    };
    collect("LeftFlowers", tempLeftobjArray, LeftFlowers);
    collect("RightFlowers", tempRightObjArray, RightFlowers);
}

void ProcessManager::CreateBuildHives() {
    Preferences prefs = Preferences::Instance();
    if (prefs.FirstTimeGameStart() != 1) {
        // A mode's first start: the bees build their hives on their first trips.
        prefs.SetFirstTimeGameStart(1);
        return;
    }
    if (CurrentMode < 0 || CurrentMode >= static_cast<int>(hiveclass.size())) return;
    const auto& points = hiveclass[CurrentMode].HivePoints;
    // Two hives for each stored bee, limited to the points the mode has: 3 bees show 6 hives.
    const int hives = std::min(2 * prefs.BeeCount(), static_cast<int>(points.size()));
    for (int h = 0; h < hives; ++h) {
        BUZZ_ASSERT(points[h], "the apiary was built with an empty hive point");
        // A hive waits small for its bee to grow it; one already built shows at full size.
        if (SceneObject* hive = HiveObjectOf(points[h])) {
            hive->transform.SetLocalScale(glm::vec3(1.0f));
            hive->SetActive(true);
        }
        // Without this mark FillHoney would treat the hive as unbuilt and show its honey flat.
        if (points[h])
            if (auto* mechanism = points[h]->Get<HiveMechanism>()) mechanism->isCreated = true;
    }
}

// Adds one bee, directly during the start sequence and through an egg afterwards. The stored bee
// count must already include the new bee, so with room for 5 the fifth is still made and a sixth
// is not.
void ProcessManager::NewBee() {
    const int b = Preferences::Instance().BeeCount();
    const int c = BeeCapacity();
    if (NewBeeInstantiateCheck) {
        // Counted even when no bee can be made, because the start sequence loops until this number
        // reaches the stored count and would otherwise not end.
        ++spawnedBees_;
        if (b <= c) {
            const bool left = InstantiateIndex == 0;
            const Ref<SceneObject>& point = left ? LeftInstantiatePoint : RightInstantiatePoint;
            if (CurrentMode < static_cast<int>(BeePrefab.size()) && point) {
                SceneObject& bee = GetWorld().Copy(BeePrefab[CurrentMode], point->transform.Position(),
                                                   point->transform.Rotation(), BeeParent.Get());
                TempBeeStore.emplace_back(&bee);
                // The side changes only after a bee was really made.
                InstantiateIndex = left ? 1 : 0;
                if (BeeController* controller = ControllerOf(bee)) {
                    // Side and hive index are set before StartWork, so the bee has both when it
                    // begins.
                    controller->BeeSide = left ? "left" : "right";
                    controller->hiveIndex = HiveIndex;
                    // Successive bees get 0, 2, 4 and so on, each standing for that hive point and
                    // the next.
                    HiveIndex += 2;
                    controller->StartWork();
                }
            } else {
                Log::Warning("No bee template or spawn point for mode " + std::to_string(CurrentMode));
            }
        }
    } else if (b <= c) {
        if (InstantiateIndex != 0) {
            DropEgg(RightQueenEge, RightQueenBee);
            // Switched when the egg drops and not when it hatches, so a second hire within the
            // hatching time goes to the other queen.
            InstantiateIndex = 0;
            StartSequence(NewBeeInstantiateRightTimeDelay(), "NewBeeInstantiateRightTimeDelay");
        } else {
            DropEgg(LeftQueenEge, LeftQueenBee);
            InstantiateIndex = 1;
            StartSequence(NewBeeInstantiateLeftTimeDelay(), "NewBeeInstantiateLeftTimeDelay");
        }
    }
    if (b == c) StartSequence(AllHivesActiveTimeDelay(), "AllHivesActiveTimeDelay");
}

// Brings the egg back to its queen before showing it, since it may have fallen away from her last
// time, then hands it to physics. HatchTimeDelay reverses this by making the body kinematic and
// hiding the egg.
void ProcessManager::DropEgg(const Ref<SceneObject>& egg, const Ref<SceneObject>& queen) {
    BUZZ_ASSERT(egg && queen && egg->GetInChildren<Body>(),
                "the apiary was built without a queen or her egg");
    if (!egg) return;
    if (queen) {
        egg->transform.SetPosition(queen->transform.Position());
        egg->transform.SetRotation(queen->transform.Rotation());
    }
    egg->SetActive(true);
    if (auto* body = egg->GetInChildren<Body>()) body->isKinematic = false;
}

Sequence ProcessManager::NewBeeInstantiateLeftTimeDelay() {
    return HatchTimeDelay(true);
}

Sequence ProcessManager::NewBeeInstantiateRightTimeDelay() {
    return HatchTimeDelay(false);
}

Sequence ProcessManager::HatchTimeDelay(bool left) {
    // Gives the egg time to fall before the effect and the bee appear.
    co_await Wait(1.5);
    const Ref<SceneObject>& particlePoint = left ? LeftQueenParticlePoint : RightQueenPartilePoint;
    BUZZ_ASSERT(NewBeeInstantiateParticle && particlePoint, "the apiary was built without the hatch effect");
    if (NewBeeInstantiateParticle && particlePoint)
        GetWorld().Copy(NewBeeInstantiateParticle, particlePoint->transform.Position(),
                        particlePoint->transform.Rotation());
    const Ref<SceneObject>& point = left ? NewBeeLeftInstantiatePoint : NewBeeRightInstantiatePoint;
    if (CurrentMode >= static_cast<int>(BeePrefab.size()) || !point) {
        Log::Warning("No bee template or hatch point for mode " + std::to_string(CurrentMode));
        co_return;
    }
    SceneObject& bee = GetWorld().Copy(BeePrefab[CurrentMode], point->transform.Position(),
                                       point->transform.Rotation(), BeeParent.Get());
    Bee = Ref<SceneObject>(&bee);
    BeeController* controller = ControllerOf(bee);
    BUZZ_ASSERT(controller, "a mode's bee template makes no bee controller");
    if (controller) {
        controller->BeeSide = left ? "left" : "right";
        // Taken at hatching, so pairs of hive points go out in the order the eggs hatch and not
        // the order of hiring.
        controller->hiveIndex = HiveIndex;
    }
    HiveIndex += 2;
    const Ref<SceneObject>& egg = left ? LeftQueenEge : RightQueenEge;
    BUZZ_ASSERT(egg, "the apiary was built without a queen's egg");
    if (egg) {
        if (auto* body = egg->GetInChildren<Body>()) body->isKinematic = true;
        egg->SetActive(false);
    }
    // The bee starts work only after the egg has been put away.
    if (controller) controller->StartWork();
    TempBeeStore.emplace_back(&bee);
}

// Sets AllHivesActiveCheck once every hive object of the mode is shown. The first look comes 13 s
// after the start and further ones follow every 3 s until it succeeds.
Sequence ProcessManager::AllHivesActiveTimeDelay() {
    co_await Wait(10.0);
    while (!AllHivesActiveCheck) {
        co_await Wait(3.0);
        // The wait comes before this continue, so a mode outside the table is polled every 3 s and
        // does not spin.
        if (CurrentMode < 0 || CurrentMode >= static_cast<int>(hiveclass.size())) continue;
        const auto& points = hiveclass[CurrentMode].HivePoints;
        // A mode without hive points never counts as built.
        bool all = !points.empty();
        for (const auto& point : points) {
            SceneObject* hive = HiveObjectOf(point);
            if (!hive || !hive->ActiveInHierarchy()) all = false;
        }
        if (all) AllHivesActiveCheck = true;
    }
}

// Returns a copy of the side's list, or an empty one for a side other than "left" or "right".
std::vector<Ref<SceneObject>> ProcessManager::AssignCenterArr(std::string_view side) const {
    if (side == "left") return LCenterArr;
    if (side == "right") return RCenterArr;
    return {};
}

std::vector<Ref<SceneObject>> ProcessManager::AssignBackCenterArr(std::string_view side) const {
    if (side == "left") return LBackCenterArr;
    if (side == "right") return RBackCenterArr;
    return {};
}

Ref<SceneObject> ProcessManager::AssignFlower(std::string_view FlowerSide) {
    if (FlowerSide == "left") return LeftFlower();
    if (FlowerSide == "right") return RightFlower();
    return {};
}

namespace {
// Deals out the list in turn and advances the caller's cursor, so each side keeps its own place.
// With three entries the cursor goes 0, 1, 2, and the 3 left behind becomes 0 on the next call. An
// empty list gives an empty reference.
Ref<SceneObject> NextInTurn(const std::vector<Ref<SceneObject>>& list, int& cursor) {
    if (cursor >= static_cast<int>(list.size()) || cursor < 0) cursor = 0;
    if (list.empty()) return {};
    return list[cursor++];
}
} // namespace

Ref<SceneObject> ProcessManager::LeftFlower() {
    return NextInTurn(LeftFlowers, LflowerIndex);
}

Ref<SceneObject> ProcessManager::RightFlower() {
    return NextInTurn(RightFlowers, RflowerIndex);
}

void ProcessManager::BuyNewPlant() {
    // The stored level must already include the purchase: level 3 shows entry 2.
    const int index = Preferences::Instance().PlantLevel() - 1;
    if (index < 0 || index >= static_cast<int>(plantClass.size())) return;
    Show(plantClass[index].PlantObj);
    // A new plant may bring flowers that are already switched on, and these must join the lists.
    RefreshFlowerLists();
}

// Shows the first hidden flower among the first three places of each owned plant. The order
// matches the start sequence, so a bought flower appears in the same place after a reload. Nothing
// happens when those places are full.
void ProcessManager::BuyNewFlower() {
    const int plants = std::min(Preferences::Instance().PlantLevel(), static_cast<int>(plantClass.size()));
    for (int p = 0; p < plants; ++p) {
        const auto& flowers = plantClass[p].FlowerObj;
        for (size_t k = 0; k < 3 && k < flowers.size(); ++k) {
            if (flowers[k] && !flowers[k]->ActiveInHierarchy()) {
                flowers[k]->SetActive(true);
                RefreshFlowerLists();
                return;
            }
        }
    }
}

void ProcessManager::ChangeSpeed(float val) {
    Preferences prefs = Preferences::Instance();
    if (prefs.SpeedLevel() >= SpeedLevelCap) return;
    prefs.SetSpeedLevel(prefs.SpeedLevel() + val);
    // Added to the present speed and not recomputed from the level, so other changes made to
    // CurrentSpeed survive. Listeners are told once the stored level and the speed are both up to
    // date.
    CurrentSpeed += val * StoreSpeedFactor;
    speedChanged.Announce();
}

void ProcessManager::LevelIncreaseFunctio(int value) {
    Preferences prefs = Preferences::Instance();
    prefs.SetExpLevel(prefs.ExpLevel() + value);
}

// Shows the panel with its bar half full; the path differs because each mode button fills a
// different bar of the same panel.
void ProcessManager::ShowLoadingPanel(std::string_view barPath) {
    BUZZ_ASSERT(LoadingPanel, "the apiary manager was wired without the mode loading panel");
    if (!LoadingPanel) return;
    LoadingPanel->SetActive(true);
    SceneObject* bar = LoadingPanel->FindChild(barPath);
    Image* image = bar ? bar->Get<Image>() : nullptr;
    BUZZ_ASSERT(image, "the mode loading panel was built without its bars");
    if (image) image->SetFillAmount(0.5f);
}

void ProcessManager::NextButtonFunction() {
    // The last mode has no next one, so nothing is stored or loaded.
    if (CurrentMode >= static_cast<int>(hiveclass.size()) - 1) return;
    PreferenceStore& store = Application::Current()->Preferences();
    // A flick to an apiary opened before comes here too: only the first opening completes one.
    if (StoredRanges::GetInt(store, "UnlockMode" + std::to_string(CurrentMode + 1), 0) == 0)
        Statistics::Count(Statistics::Tally::ApiariesCompleted);
    // Set after the test above, which needs the old value. Going on from mode 0 writes
    // "UnlockMode1".
    store.SetInt("UnlockMode" + std::to_string(CurrentMode + 1), 1);
    store.Save();
    ShowLoadingPanel("LoadingBarBG/Image");
    // Raised only after the unlock keys, which are built from the old mode plus one.
    CurrentMode += 1;
    Preferences::Instance().SetModeSave(CurrentMode);
    StartSequence(LoadModeTimeDelay(), "LoadModeTimeDelay");
}

void ProcessManager::PreviousButtonFunction() {
    // Mode 0 is the lowest. Going back leaves the unlock flags untouched, so the later mode stays
    // open.
    if (CurrentMode <= 0) return;
    ShowLoadingPanel("Image");
    CurrentMode -= 1;
    Preferences::Instance().SetModeSave(CurrentMode);
    StartSequence(LoadModeTimeDelay(), "LoadModeTimeDelay");
}

// Leaves the loading panel up for two seconds before the scene changes. The buttons have already
// set and stored the new mode by then, so the next scene can read it.
Sequence ProcessManager::LoadModeTimeDelay() {
    co_await Wait(2.0);
    GetWorld().LoadScene("CLoadingScene");
}

} // namespace buzz
