// The apiary manager's own operations: bought flowers and their lists, the speed upgrade's
// cap, and moving between modes.
#include "ApiaryFixture.h"

#include "platform/Image.h"

namespace buzz::testing {
namespace {

// Starts with three bought flowers and buys on until none is left, watching the per-side lists
// that AssignFlower hands out from. No bee is spawned, so the test's own calls are what move the
// turn.
TEST_F(ApiaryTest, BoughtFlowersAppearInPlantOrderAndAreHandedOutInTurn) {
    Prefs().SetBeeCount(0);
    Prefs().SetFlowerLevel(3);
    Build(false);
    Frames(1);
    EXPECT_TRUE(manager->hiveclass[0].EvnObject->ActiveSelf());
    EXPECT_TRUE(manager->plantClass[1].PlantObj->ActiveSelf());
    // Plant 0's two places, then plant 1's first; the place shown with the plant is not counted.
    const bool shown[] = {true, true, true, true, true, false};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(flowers[f]->ActiveSelf(), shown[f]) << f;
    // Five flowers are shown, one with each of the two plants and three bought, and they split
    // three to the left and two to the right.
    ASSERT_EQ(manager->LeftFlowers.size(), 3u);
    ASSERT_EQ(manager->RightFlowers.size(), 2u);

    std::vector<SceneObject*> handedOut;
    // Four requests against three left flowers, so the fourth comes round to the first again.
    for (int i = 0; i < 4; ++i)
        handedOut.push_back(manager->AssignFlower("left").Get());
    EXPECT_EQ(handedOut[3], handedOut[0]);
    EXPECT_NE(handedOut[1], handedOut[0]);
    // A side that is neither left nor right gets an empty result.
    EXPECT_FALSE(manager->AssignFlower("up"));

    // Set to a value other than zero, so that a purchase resetting the turn while it rebuilds the
    // lists would be noticed.
    manager->RflowerIndex = 1;
    manager->BuyNewFlower();
    EXPECT_TRUE(flowers[5]->ActiveSelf());
    EXPECT_EQ(manager->RightFlowers.size(), 3u);
    EXPECT_EQ(manager->RflowerIndex, 1);
    // The sixth flower was the last, so this purchase changes nothing.
    manager->BuyNewFlower();
    EXPECT_EQ(manager->RightFlowers.size(), 3u);

    // A plant beyond the plant list shows nothing.
    Prefs().SetPlantLevel(3);
    manager->BuyNewPlant();
    EXPECT_EQ(manager->LeftFlowers.size() + manager->RightFlowers.size(), 6u);
}

TEST_F(ApiaryTest, SpeedUpgradeAddsItsStepWhileBelowFive) {
    Prefs().SetSpeedLevel(4.95f);
    Build(false);
    Frames(1);
    EXPECT_FLOAT_EQ(manager->CurrentSpeed, 4.95f);
    manager->ChangeSpeed(0.1f);
    // The limit is tested before the step is added, not after. 4.95 is below 5 and becomes 5.05,
    // which is left as it is, and the second call finds 5.05 and adds nothing.
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 5.05f);
    EXPECT_FLOAT_EQ(manager->CurrentSpeed, 5.05f);
    manager->ChangeSpeed(0.1f);
    EXPECT_FLOAT_EQ(Prefs().SpeedLevel(), 5.05f);
    EXPECT_FLOAT_EQ(manager->CurrentSpeed, 5.05f);
}

// Adds a second mode and a loading panel to the apiary, so the next and back buttons have
// somewhere to go and something to show.
class ModeSwitchTest : public ApiaryTest {
  protected:
    SceneObject* panel = nullptr;
    Image* nextBar = nullptr;
    Image* backBar = nullptr;

    void BuildModes(int storedMode) {
        // Stored before Build, because the manager takes the mode from the preferences when it is
        // created.
        Prefs().SetModeSave(storedMode);
        Prefs().SetBeeCount(0);
        // An empty scene under this name is enough to see that the load took place.
        world.RegisterScene("CLoadingScene", [](World&) {});
        Build(false);
        HivesClass second;
        second.EvnObject = &world.Create("Surroundings2");
        manager->hiveclass.push_back(second);
        // With a second entry in both lists the modes are 0 and 1, which makes 1 the last.
        manager->BeePrefab.push_back(manager->BeePrefab[0]);
        panel = &world.Create("LoadingPanel");
        SceneObject& barBG = world.Create("LoadingBarBG", panel);
        // Both bars are named Image and differ in their place: this one lies under LoadingBarBG,
        // the back bar directly under the panel.
        nextBar = &world.Create("Image", &barBG).Add<Image>();
        backBar = &world.Create("Image", panel).Add<Image>();
        nextBar->SetFillAmount(0.0f);
        backBar->SetFillAmount(0.0f);
        panel->SetActive(false);
        manager->LoadingPanel = panel;
        world.FlushCreated();
        Frames(1);
    }
};

TEST_F(ModeSwitchTest, CreationTakesTheStoredModeOnce) {
    BuildModes(1);
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    // The mark is static, like CurrentMode, so both outlast this manager and a later one does not
    // read the stored mode again.
    EXPECT_FALSE(ProcessManager::FirstCurrentValue);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mode Save : 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CurrentMode : : 1"));
}

TEST_F(ModeSwitchTest, MovingOnUnlocksAndLoadsTheNextModeThroughTheLoadingScene) {
    BuildModes(0);
    manager->NextButtonFunction();
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    EXPECT_EQ(Prefs().ModeSave(), 1);
    EXPECT_EQ(app.Preferences().GetInt("UnlockMode1"), 1);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(nextBar->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(backBar->FillAmount(), 0.0f);
    // The last mode has no next one.
    manager->NextButtonFunction();
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    // No time has passed since the first press, so the scene change falls between 1.9 s and 2.1 s
    // after it.
    Seconds(1.9);
    EXPECT_NE(world.ActiveSceneName(), "CLoadingScene");
    Seconds(0.2);
    EXPECT_EQ(world.ActiveSceneName(), "CLoadingScene");
}

TEST_F(ModeSwitchTest, SteppingBackKeepsTheUnlocksAndStopsAtModeZero) {
    BuildModes(1);
    manager->PreviousButtonFunction();
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    EXPECT_EQ(Prefs().ModeSave(), 0);
    EXPECT_FLOAT_EQ(backBar->FillAmount(), 0.5f);
    // BuildModes stored mode 1 without unlocking it, and stepping back must not write the unlock
    // either.
    EXPECT_EQ(app.Preferences().GetInt("UnlockMode1"), 0);
    manager->PreviousButtonFunction();
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    Seconds(2.1);
    EXPECT_EQ(world.ActiveSceneName(), "CLoadingScene");
}

} // namespace
} // namespace buzz::testing
