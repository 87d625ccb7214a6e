/*
 * Tests the screen on which the player picks a mode. Three seconds after the scene starts it makes
 * one button per entry of modeSelect and fills it from the stored unlock flags and bee counts. A
 * later call of ModeDataSetFunction refreshes the same buttons. Clicking an unlocked one sets
 * ProcessManager::CurrentMode, shows the loading panel and loads the loading scene about a second
 * later.
 */
#include "PanelFixture.h"

#include "platform/UiRect.h"
#include "progression/ModeDetail.h"
#include "progression/ModeSelectDetail.h"

namespace buzz::testing {
namespace {

// One mode button as the scene's template builds it.
void ModeButton(SceneObject& root) {
    World& world = root.GetWorld();
    root.name = "ModeButton";
    root.Add<UiRect>();
    root.Add<Button>();
    // The screen reaches the parts of a button through this component, so each of its handles must
    // be set here.
    auto& detail = root.Add<ModeDetail>();
    detail.BGImage = &root.Add<Image>();
    detail.FillBar = &world.Create("Fill", &root).Add<Image>();
    detail.ShapeFillBar = &world.Create("Shape", &root).Add<Image>();
    detail.ModeNumberText = &world.Create("Number", &root).Add<TextLabel>();
    detail.WorkerText = &world.Create("Workers", &root).Add<TextLabel>();
    detail.ModeNameText = &world.Create("Name", &root).Add<TextLabel>();
    detail.SelectedImage = &world.Create("Selected", &root);
    detail.UncompleteIcon = &world.Create("Uncomplete", &root);
}

class ModeSelectDetailTest : public PanelTest {
  protected:
    ModeSelectDetail* screen = nullptr;
    bool loadingScene = false;

    // Makes the screen first and calls Build last, so the screen and the upgrade panel share the
    // same first frame and their delays count from the same moment.
    void BuildScreen() {
        world.RegisterScene("CLoadingScene", [this](World&) { loadingScene = true; });
        SceneObject& root = world.Create("ModeSelect");
        screen = &root.Add<ModeSelectDetail>();
        // The template is a function that fills in a new object, so every mode gets its own set of
        // parts.
        screen->ModeObject = ModeButton;
        screen->canvasPosition = &world.Create("Content", &root);
        screen->modeSelect = {{"Meadow", "meadow"}, {"Desert", "desert"}, {"Snow", "snow"}};
        screen->LockedSprite = "locked";
        screen->UnlockSprite = "unlocked";
        SceneObject& loading = world.Create("Loading", &root);
        // The names matter: the loading bar is looked up by the path LoadingBarBG/Image under the
        // panel. Its fill starts at 0, so a later 0.5 must come from the click.
        SceneObject& barBg = world.Create("LoadingBarBG", &loading);
        world.Create("Image", &barBg).Add<Image>().SetFillAmount(0.0f);
        loading.SetActive(false);
        screen->LoadingPanel = &loading;
        Build();
    }
    // Uses at(), so asking for a button before the three seconds are over throws instead of
    // reading past the end.
    ModeDetail& Detail(int i) { return *screen->Btn.at(i)->Get<ModeDetail>(); }
};

TEST_F(ModeSelectDetailTest, ButtonsAreBuiltThreeSecondsInFromTheStoredProgress) {
    store.SetInt("beeCount0", 10); // capacity 10: complete
    store.SetInt("UnlockMode1", 1);
    store.SetInt("beeCount1", 3); // capacity 6
    BuildScreen();
    // Checks either side of the three second mark. By then the start sequence at two seconds has
    // unlocked mode 0, which this test does not store itself.
    Seconds(2.9);
    EXPECT_TRUE(screen->Btn.empty());
    Seconds(0.2);
    ASSERT_EQ(screen->Btn.size(), 3u);

    // Mode 0 unlocked by the start sequence at 2 s, complete, being played.
    ModeDetail& first = Detail(0);
    EXPECT_EQ(first.ModeID, 0);
    EXPECT_EQ(first.ModeNumberText->text, "1");
    EXPECT_EQ(first.WorkerText->text, "10 / 10");
    EXPECT_TRUE(first.SelectedImage->ActiveSelf());
    EXPECT_FALSE(first.UncompleteIcon->ActiveSelf());
    EXPECT_TRUE(first.ShapeFillBar->Object().ActiveSelf());
    EXPECT_EQ(first.ShapeFillBar->picture, "meadow");
    EXPECT_EQ(first.BGImage->picture, "unlocked");

    ModeDetail& second = Detail(1);
    // Mode 1 has 12 hive points and so room for 6 bees; 3 bees fill half the bar. It is unlocked
    // but not complete, so the shape stays hidden and the uncomplete icon shows.
    EXPECT_FLOAT_EQ(second.FillBar->FillAmount(), 0.5f);
    EXPECT_FALSE(second.SelectedImage->ActiveSelf());
    EXPECT_TRUE(second.UncompleteIcon->ActiveSelf());
    EXPECT_FALSE(second.ShapeFillBar->Object().ActiveSelf());
    EXPECT_EQ(screen->Btn[1]->Get<Button>()->ListenerCount(), 1u);

    ModeDetail& locked = Detail(2);
    EXPECT_EQ(locked.BGImage->picture, "locked");
    EXPECT_FALSE(locked.BGImage->Object().Get<Button>()->interactable);
    EXPECT_FALSE(locked.WorkerText->Object().ActiveSelf());
    EXPECT_TRUE(locked.UncompleteIcon->ActiveSelf());
    // A locked button gets no listener at all, besides not being interactable.
    EXPECT_EQ(screen->Btn[2]->Get<Button>()->ListenerCount(), 0u);

    // Laid out one below the other inside the container.
    EXPECT_EQ(screen->Btn[1]->Parent(), screen->canvasPosition.Get());
    EXPECT_NE(screen->Btn[0]->Get<UiRect>()->AnchoredPosition(),
              screen->Btn[1]->Get<UiRect>()->AnchoredPosition());
}

TEST_F(ModeSelectDetailTest, RefreshFillsInNamesAndLogsTheShare) {
    store.SetInt("UnlockMode1", 1);
    store.SetInt("beeCount1", 3);
    BuildScreen();
    Seconds(3.1);
    // The bee count changes after the buttons exist, so 6 / 6 can only come from the refresh.
    store.SetInt("beeCount1", 6);
    screen->ModeDataSetFunction();
    EXPECT_EQ(Detail(1).ModeNameText->text, "Desert");
    EXPECT_EQ(Detail(1).WorkerText->text, "6 / 6");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "fillAmount1"));
    // Still one listener: a refresh that added another would handle each click twice.
    EXPECT_EQ(screen->Btn[1]->Get<Button>()->ListenerCount(), 1u);
}

TEST_F(ModeSelectDetailTest, ChoosingAModeLoadsItWithoutChangingTheStartMode) {
    store.SetInt("UnlockMode1", 1);
    BuildScreen();
    Seconds(3.1);
    ASSERT_TRUE(screen->Btn[1]->Get<Button>()->Click());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "You have clicked the button!"));
    // Only the mode being played changes. SaveMode, the stored start mode, is still 0 at the end
    // of the test.
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    EXPECT_TRUE(screen->LoadingPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->LoadingPanel->FindChild("LoadingBarBG/Image")->Get<Image>()->FillAmount(), 0.5f);
    // The loading scene comes between 0.9 s and 1.1 s after the click, so the loading panel is
    // seen first.
    Seconds(0.9);
    EXPECT_FALSE(loadingScene);
    Seconds(0.2);
    EXPECT_TRUE(loadingScene);
    EXPECT_EQ(store.GetInt("SaveMode", 0), 0);
}

TEST_F(ModeSelectDetailTest, LockedModeCannotBeChosen) {
    BuildScreen();
    Seconds(3.1);
    // Click reports false for a button that is not interactable, and the mode being played stays
    // 0.
    EXPECT_FALSE(screen->Btn[2]->Get<Button>()->Click());
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
}

} // namespace
} // namespace buzz::testing
