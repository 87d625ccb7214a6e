// The apiary manager of the game scene: shows the current mode's surroundings, the bought
// plants and flowers and the built hives, spawns the stored bees, hatches hired ones from
// the queens' eggs, hands out flowers and way points, and switches modes.
#pragma once
#include "apiary/HivesClass.h"
#include "apiary/PlantClass.h"
#include "apiary/WayPathClass.h"
#include "money/ModeState.h"
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class BeeController;
class Image;
class TextLabel;

class ProcessManager : public Behaviour {
  public:
    /// Not read by any operation.
    Ref<SceneObject> ActivatedPopUp;
    /// Not read by any operation.
    Ref<TextLabel> PopUpText;
    /// Not read by any operation.
    Ref<SceneObject> DropParent;
    /// The flight routes; a bee picks one at random for each route leg.
    std::vector<WayPathClass> wapPathclass;
    /// Loading panel of a mode change; its bar is the image of "LoadingBarBG/Image"
    /// (moving on) or of "Image" (stepping back).
    Ref<SceneObject> LoadingPanel;
    /// A message label; nothing writes it.
    Ref<TextLabel> DialogPopUp;

    /// The scene's manager; null while none is created.
    static ProcessManager* Instance;
    /// Speed level from which ChangeSpeed adds no more.
    static constexpr float SpeedLevelCap = 5.0f;

    /// Not read by any operation.
    std::vector<Ref<SceneObject>> ActiveBees;
    /// The bee template of each mode, indexed by CurrentMode (a BeeController, tag "Bee").
    std::vector<Template> BeePrefab;
    /// Base flight speed of every bee; the stored SpeedLevel from the first frame on.
    float CurrentSpeed = 0.0f;
    /// Parent of every spawned bee.
    Ref<SceneObject> BeeParent;
    /// One entry per mode: its surroundings and hive points. Its length is the mode count.
    std::vector<HivesClass> hiveclass;
    /// Where the bees of the initial spawning are placed, by side.
    Ref<SceneObject> LeftInstantiatePoint;
    Ref<SceneObject> RightInstantiatePoint;
    /// Where a hired bee is placed, by side.
    Ref<SceneObject> NewBeeLeftInstantiatePoint;
    Ref<SceneObject> NewBeeRightInstantiatePoint;
    /// True during the initial spawning, false from its end on. Default true.
    bool NewBeeInstantiateCheck = true;
    /// The two queen bees; a hired bee's egg starts at their placement.
    Ref<SceneObject> RightQueenBee;
    Ref<SceneObject> LeftQueenBee;
    /// The two eggs, each with a Body; hidden when idle.
    Ref<SceneObject> RightQueenEge;
    Ref<SceneObject> LeftQueenEge;
    /// Where the hatch effect is shown, by side.
    Ref<SceneObject> RightQueenPartilePoint;
    Ref<SceneObject> LeftQueenParticlePoint;
    /// Template of the hatch effect (it ends and removes itself).
    Template NewBeeInstantiateParticle;
    /// The flower lists: positions of the flowers shown on each side.
    std::vector<Ref<SceneObject>> LeftFlowers;
    std::vector<Ref<SceneObject>> RightFlowers;
    /// Center points of each side, visited in order after a flower.
    std::vector<Ref<SceneObject>> LCenterArr;
    std::vector<Ref<SceneObject>> RCenterArr;
    /// Back-center points of each side, visited in order after a hive.
    std::vector<Ref<SceneObject>> LBackCenterArr;
    std::vector<Ref<SceneObject>> RBackCenterArr;
    /// Side of the next bee: 0 left, any other value right. Default 0.
    int InstantiateIndex = 0;
    /// Next hive point to hand out; each bee takes two. Default 0.
    int HiveIndex = 0;
    /// Cursors of the flower lists. Default 0.
    int LflowerIndex = 0;
    int RflowerIndex = 0;
    /// Not read by any operation.
    Ref<SceneObject> CoinsSpawn;
    /// Template of the earning pop-up (a world text label).
    Template CoinTextPrefab;
    /// Parent of the earning pop-ups.
    Ref<SceneObject> parentConvas;
    /// Template of the honey drop (a volume tagged "Honey" that makes its way to the jar).
    Template DropObject;
    /// Not read by any operation.
    bool tap = false;
    /// Not read by any operation. Default 1.
    int FlowerCountValue = 1;
    /// The plants in the order in which they are bought.
    std::vector<PlantClass> plantClass;
    /// The flower objects found at the last refresh of the flower lists.
    std::vector<Ref<SceneObject>> tempLeftobjArray;
    std::vector<Ref<SceneObject>> tempRightObjArray;
    /// Every bee spawned since the scene started, in spawn order.
    std::vector<Ref<SceneObject>> TempBeeStore;
    /// Not read by any operation.
    std::vector<Ref<BeeController>> beeController;
    std::vector<Ref<SceneObject>> BeeObj;
    /// The coin multiplier of every delivery's earning. Default 1.
    int PerHeadEarnMultiply = 1;
    /// The mode being played (ModeState::CurrentMode).
    static int& CurrentMode;
    /// Not read by any operation. Default true.
    bool CompleteCheck = true;
    /// Whether the first game-scene start is still to take the stored mode (ModeState::FirstCurrentValue).
    static bool& FirstCurrentValue;
    /// Set once every hive of the current mode is built. Default false.
    bool AllHivesActiveCheck = false;
    /// The bee most recently made by hiring.
    Ref<SceneObject> Bee;
    /// Told when a speed upgrade has raised the speed.
    Listeners speedChanged;

    // The coin multiplier booster: x2 and x3 for a rewarded ad, counted down in seconds.
    /// Caption of the booster panel's activate button.
    Ref<TextLabel> MultiplyButtonText;
    /// Countdown display of the x3 booster, shown while it runs, and its text.
    Ref<SceneObject> Multiplier3xTimerObject;
    Ref<TextLabel> Multiplier3xTimerText;
    /// Pictures of the panel's icon for x3 and x2.
    std::string MultiplyBy3BoosterIcon;
    std::string MultiplyBy2BoosterIcon;
    /// The booster panel's icon and description.
    Ref<Image> MultiplyPanelIcon;
    Ref<TextLabel> MultiplyPanelText;
    /// Countdown display of the x2 booster, shown while it runs, and its text.
    Ref<SceneObject> MultiplierTimerObject;
    Ref<TextLabel> MultiplierTimerText;
    /// The booster panel and the blocker over the top bar; both hidden when the booster is paid.
    Ref<SceneObject> CoinMultiplierPanel;
    Ref<SceneObject> TopBarBlock;
    /// Seconds one x2 or x3 activation adds. Default 10.
    float CoinMultiplierTimeDelayValue = 10.0f;
    /// Amounts of the x2 and x3 boosters: 2 and 3 once chosen, 0 before.
    int TempMultiplyValue = 0;
    int TempMultiplierValue3x = 0;
    /// The chosen booster, 2 or 3; 0 before any choice.
    int boosterSelect = 0;
    /// Remaining seconds of the x2 and x3 boosters; 0 while not running.
    float tempMultiplyTimerValue = 0.0f;
    float tempMultiply3xTimerValue = 0.0f;

    /// Chooses the booster the activate button asks an ad for (2 or 3).
    void SelectMultiplyValue(int value);
    /// Asks for a rewarded ad that pays the chosen booster.
    void CoinMultiplierFunction();
    /// Pays the chosen booster: starts its countdown or adds to a running one.
    void CoinMultiplierWatchAdFunction();
    void CoinMultiplier3XWatchAdFunction();
    /// The x2 and x3 countdowns; each lowers the coin multiplier again at its end.
    Sequence CoinMultiplierFunctionTimeDelay();
    Sequence CoinMultiplier3XFunctionTimeDelay();

    /// Spawns one bee for the current stored BeeCount (initial spawning or a hire).
    void NewBee();
    /// Shows the plant just bought (after PlantLevel was raised).
    void BuyNewPlant();
    /// Shows one more flower (after FlowerLevel was raised).
    void BuyNewFlower();
    /// Raises the stored speed level and the bees' base speed by `val` while below SpeedLevelCap.
    void ChangeSpeed(float val);
    /// Adds `value` to the stored ExpLevel.
    void LevelIncreaseFunctio(int value);
    /// Builds the hives of the stored bees (none at the first start of a mode).
    void CreateBuildHives();
    /// The side's center / back-center points; empty for an unknown side.
    std::vector<Ref<SceneObject>> AssignCenterArr(std::string_view side) const;
    std::vector<Ref<SceneObject>> AssignBackCenterArr(std::string_view side) const;
    /// The side's next flower in turn; null for an unknown side or an empty list.
    Ref<SceneObject> AssignFlower(std::string_view FlowerSide);
    Ref<SceneObject> LeftFlower();
    Ref<SceneObject> RightFlower();
    /// Finds the shown flowers of each side again; the cursors stay.
    void RefreshFlowerLists();

    /// Hive points of the current mode's hive set, and half of it, the bee capacity.
    int HiveCount() const;
    int BeeCapacity() const;

    // Mode switching
    /// Unlocks the next mode and loads it.
    void NextButtonFunction();
    /// Steps back one mode and loads it.
    void PreviousButtonFunction();
    /// Waits 2 s, then loads "CLoadingScene".
    Sequence LoadModeTimeDelay();

    /// Waits 10 s, then tests every 3 s whether every hive of the mode is shown.
    Sequence AllHivesActiveTimeDelay();
    /// Hatches a hired bee on the left / right 1.5 s after its egg fell.
    Sequence NewBeeInstantiateLeftTimeDelay();
    Sequence NewBeeInstantiateRightTimeDelay();
    /// The first-frame work: surroundings, plants, flowers, hives, then the stored bees.
    Sequence StartSpawningTimeDelay();

    // The speed boosters: the first three bees fly boosted for an ad, one bee for a prize,
    // and the store booster multiplies the common speed.
    /// Countdown display of the super bee booster and its text.
    Ref<SceneObject> SpeedTimerObject;
    Ref<TextLabel> SpeedTimerText;
    /// The super bee offer panel; hidden when the booster is paid.
    Ref<SceneObject> SpeedIncreasePanel;
    /// Seconds one super bee payment adds, and the length of the single-bee boost. Default 10.
    float SpeedIncreaseTimeDelayValue = 10.0f;
    /// The bee of the last single-bee boost and its behaviour.
    Ref<SceneObject> Beeobject;
    Ref<BeeController> bcontroller;
    /// Remaining seconds of the super bee booster; 0 while it is not running.
    float tempSpeedTimerValue = 0.0f;
    /// The store speed booster's factor in CurrentSpeed; 1 while none runs.
    float StoreSpeedFactor = 1.0f;

    /// Asks for an ad that pays the super bee booster.
    void SpeedIncreaseFunction();
    /// Pays the super bee booster: starts its countdown or adds to a running one.
    void SpeedIncreaseWatchAdFunction();
    /// The super bee countdown; the three bees fly at their common speed again at its end.
    Sequence SpeedIncreaseTimeDelay();
    /// Boosts the first bee for SpeedIncreaseTimeDelayValue seconds.
    void SpinWheelSpeedIncrease();
    /// Seconds left of the last single-bee boost; 0 when none runs.
    double SingleBeeBoostSecondsLeft() const;
    /// Puts `factor` in place of the store booster's factor in CurrentSpeed: the old one is
    /// divided out, so a speed upgrade bought meanwhile stays.
    void SetStoreSpeedFactor(float factor);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    void DropEgg(const Ref<SceneObject>& egg, const Ref<SceneObject>& queen);
    Sequence HatchTimeDelay(bool left);
    void SetFirstBeesBoosted(bool boosted);
    Sequence SingleBeeBoostTimeDelay();
    /// Scene time at which the last single-bee boost ends.
    double singleBoostEnds_ = 0.0;
    void ShowLoadingPanel(std::string_view barPath);
    struct CoinBoost;
    void PayCoinBoost(const CoinBoost& boost);
    Sequence CoinBoostCountdown(bool x3);
    /// Whether the x2 / x3 amount is in the coin multiplier now, up to its countdown's end.
    bool coinBoostApplied_[2] = {false, false};
    /// Bees spawned in this scene, so a hire during the initial spawning is not doubled.
    int spawnedBees_ = 0;
};

} // namespace buzz
