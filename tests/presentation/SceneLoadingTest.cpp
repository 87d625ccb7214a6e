/*
 * Drives the loading scripts in a bare world, stepped by hand at 60 frames a second with storage
 * kept in memory. The fixture registers two tiny scenes and counts each build of GamePlay, so a
 * test can tell the frame in which a load took effect. Time passes only through Frames and
 * Seconds, so a script's delay can be checked just before and just after it is due.
 */
#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "presentation/CLoadingSAcript.h"
#include "presentation/GamePlayLoadingPanelScript.h"
#include "presentation/LoadingSceneScript.h"
#include "presentation/PanelCrossButtonScript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace buzz::testing {
namespace {

class SceneLoadingTest : public ::testing::Test {
  protected:
    static ApplicationSettings Memory() {
        ApplicationSettings settings;
        settings.memoryStorage = true;
        return settings;
    }
    // Declared before world, since members are built in this order and world refers into app.
    Application app{Memory()};
    World& world = app.GetWorld();
    int gamePlayBuilds = 0;

    void SetUp() override {
        world.RegisterScene("GamePlay", [this](World& w) {
            ++gamePlayBuilds;
            w.Create("GameRoot");
        });
        world.RegisterScene("CLoadingScene", [](World& w) { w.Create("Pass").Add<CLoadingSAcript>(); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(1.0 / 60.0);
    }
    // The added half rounds to the nearest frame, as the cast alone would cut a product just under
    // a whole number: 1.9 s gives 114 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(SceneLoadingTest, StartSceneTakesTheStoredModeAndLoadsTheGameBehindAHalfBar) {
    app.Preferences().SetInt("SaveMode", 2);
    SceneObject& root = world.Create("Start");
    auto& script = root.Add<LoadingSceneScript>();
    // Kept across the load so the bar can be read after the start scene has gone.
    SceneObject& barObject = world.Create("Bar");
    barObject.KeepAcrossLoads();
    Image& bar = barObject.Add<Image>();
    bar.SetFillAmount(0.0f);
    script.FillBar = &bar;
    Frames(1);
    EXPECT_EQ(ProcessManager::CurrentMode, 2);
    ASSERT_TRUE(CurrencyData::Instance);
    EXPECT_TRUE(app.Data().Exists("SavedGame.json"));

    float highest = 0.0f;
    // Stops on the first frame that built the game scene; the limit of 600 frames, ten seconds,
    // makes a load that never comes a failure instead of a hang.
    for (int i = 0; i < 600 && gamePlayBuilds == 0; ++i) {
        Frames(1);
        highest = std::max(highest, bar.FillAmount());
    }
    EXPECT_EQ(gamePlayBuilds, 1);
    // The start scene fills half the bar at most; the game's own panel opens at the same 0.5.
    EXPECT_FLOAT_EQ(highest, 0.5f);
    EXPECT_EQ(world.ActiveSceneName(), "GamePlay");
    EXPECT_EQ(world.Find("Start"), nullptr);
}

TEST_F(SceneLoadingTest, PassThroughSceneLoadsTheGameAfterTwoSeconds) {
    world.LoadScene("CLoadingScene");
    Frames(1);
    ASSERT_EQ(world.ActiveSceneName(), "CLoadingScene");
    Seconds(1.9);
    EXPECT_EQ(gamePlayBuilds, 0);
    Seconds(0.2);
    EXPECT_EQ(gamePlayBuilds, 1);
    EXPECT_EQ(world.ActiveSceneName(), "GamePlay");
}

TEST_F(SceneLoadingTest, GamePanelFillsFromHalfToFullThenCloses) {
    SceneObject& root = world.Create("Game");
    auto& script = root.Add<GamePlayLoadingPanelScript>();
    SceneObject& panel = world.Create("LoadingPanel", &root);
    panel.SetActive(false);
    Image& bar = world.Create("Bar", &panel).Add<Image>();
    script.LoadingPanel = &panel;
    script.FillBar = &bar;
    Frames(1);
    EXPECT_TRUE(panel.ActiveSelf());
    struct Step {
        double until;
        float fill;
        bool open;
    };
    // The last two readings pin the closing between 6.9 and 7.1 s, with the bar already full
    // before it.
    for (const Step step : {Step{1.9, 0.5f, true}, Step{3.9, 0.6f, true}, Step{5.9, 0.8f, true},
                            Step{6.9, 1.0f, true}, Step{7.1, 1.0f, false}}) {
        while (world.Time() < step.until)
            Frames(1);
        SCOPED_TRACE(step.until);
        EXPECT_FLOAT_EQ(bar.FillAmount(), step.fill);
        EXPECT_EQ(panel.ActiveSelf(), step.open);
    }
}

TEST_F(SceneLoadingTest, CrossButtonComesBackOneAndAHalfSecondsAfterEachOpening) {
    SceneObject& root = world.Create("Panels");
    auto& script = root.Add<PanelCrossButtonScript>();
    SceneObject& cross = world.Create("Cross", &root);
    Frames(1);
    script.CrossButtonActiveFunction(&cross);
    EXPECT_FALSE(cross.ActiveSelf());
    Seconds(1.0);
    // Called while the first wait still runs, and both must end on their own. Restarting one
    // shared wait would fail the check at 1.6 s; ignoring this call would fail the one at 2.6 s.
    script.CrossButtonActiveFunction(&cross);
    Seconds(0.6); // 1.6 s after the first call
    EXPECT_TRUE(cross.ActiveSelf());
    cross.SetActive(false);
    Seconds(1.0); // 1.6 s after the second call
    EXPECT_TRUE(cross.ActiveSelf());
}

} // namespace
} // namespace buzz::testing
