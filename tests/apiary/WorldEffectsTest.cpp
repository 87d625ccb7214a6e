// Reward effects by index, the mode's look after 3 s and the background ring.
#include "apiary/EnvBGChangeScript.h"
#include "apiary/EnvColorChangeScript.h"
#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "platform/Application.h"
#include "platform/Material.h"
#include "platform/ShapeRenderer.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

// Runs the effects in a bare application that keeps its storage in memory, without the apiary
// fixture. Time moves through Seconds, in steps of a sixtieth of a second.
class WorldEffectsTest : public ::testing::Test {
  protected:
    Application app{Settings()};
    World& world = app.GetWorld();
    static ApplicationSettings Settings() {
        ApplicationSettings settings;
        settings.memoryStorage = true;
        return settings;
    }
    void Seconds(double seconds) {
        // The cast cuts off the fraction, so 0.5 is added to round to the nearest step: 1.6 s
        // gives 96 steps even if the product lands just under 96.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            world.Step(1.0 / 60.0);
    }
};

TEST_F(WorldEffectsTest, EffectsPlayByIndexAndHideTheirSceneObjectAfterFourSeconds) {
    auto& effects = world.Create("Effects").Add<ParticleClassScript>();
    SceneObject& standing = world.Create("Standing");
    standing.SetActive(false);
    SceneObject& shown = world.Create("Shown");
    shown.SetActive(false);
    int copies = 0;
    // The first entry has a copy to make, an object for PlayParticleFunction, an object for
    // ObjectInstantiateFunction and a time of 1.5 s. The second is left empty to show that an
    // entry without these is skipped.
    effects.particleclass = {ParticlesClass{[&copies](SceneObject& root) {
                                                root.name = "Burst";
                                                ++copies;
                                            },
                                            &shown, &standing, 1.5f},
                             ParticlesClass{}};
    world.FlushCreated();
    ASSERT_EQ(ParticleClassScript::instance, &effects);

    effects.ObjectInstantiateFunction(0);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(world.Find("Burst")->transform.Position(), glm::vec3(0.0f));
    EXPECT_TRUE(standing.ActiveSelf());
    Seconds(2.0);
    // Played again 2 s into the first showing. The object is hidden by 4.1 s all the same, so the
    // second call does not extend the first one's 4 s.
    effects.ObjectInstantiateFunction(0);
    Seconds(2.1);
    EXPECT_FALSE(standing.ActiveSelf());
    effects.ObjectInstantiateFunction(1);
    effects.ObjectInstantiateFunction(7);
    // Both copies come from index 0. The empty entry and the index beyond the list add none and do
    // not fail.
    EXPECT_EQ(copies, 2);

    effects.PlayParticleFunction(0);
    EXPECT_TRUE(shown.ActiveSelf());
    // Just past the entry's own 1.5 s, which applies here in place of the 4 s above.
    Seconds(1.6);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(WorldEffectsTest, ModeLookAppliesAfterThreeSeconds) {
    // CurrentMode is static, so the mode can be set without a manager in the world.
    ProcessManager::CurrentMode = 1;
    auto& look = world.Create("Look").Add<EnvColorChangeScript>();
    auto& background = world.Create("BG").Add<ShapeRenderer>();
    auto& stand1 = world.Create("Stand1").Add<ShapeRenderer>();
    auto& stand2 = world.Create("Stand2").Add<ShapeRenderer>();
    auto& hanger = world.Create("Hanger").Add<ShapeRenderer>();
    auto sceneLook = std::make_shared<Material>("Scene");
    background.SetMaterial(sceneLook);
    look.BG_Rend = &background;
    look.PlantStand1_Rend = &stand1;
    look.PlantStand2_Rend = &stand2;
    look.Hanger_Rend = &hanger;
    // The roller keeps its material and has its colour changed, while the other parts are given
    // new materials.
    look.RollerMaterial = std::make_shared<Material>("Roller");
    EnvColor mode1;
    mode1.BackgroundMaterial = std::make_shared<Material>("Desert");
    mode1.PlantStandMaterial = std::make_shared<Material>("Sand");
    mode1.HangerMaterial = std::make_shared<Material>("Driftwood");
    mode1.RollerColor = {0.5f, 0.25f, 0.0f, 1.0f};
    // The list is indexed by mode. Entry 0 is blank, so applying the wrong entry would fail the
    // checks below.
    look.envcolor = {EnvColor{}, mode1};
    world.FlushCreated();
    // 2.9 s and then 3.1 s bracket the moment the look is applied.
    Seconds(2.9);
    EXPECT_EQ(background.GetMaterial(), sceneLook);
    Seconds(0.2);
    EXPECT_EQ(background.GetMaterial(), mode1.BackgroundMaterial);
    EXPECT_EQ(stand1.GetMaterial(), mode1.PlantStandMaterial);
    EXPECT_EQ(stand2.GetMaterial(), mode1.PlantStandMaterial);
    EXPECT_EQ(hanger.GetMaterial(), mode1.HangerMaterial);
    EXPECT_EQ(look.RollerMaterial->GetColor(), mode1.RollerColor);
}

TEST_F(WorldEffectsTest, BackgroundsAreShownOneAtATimeInARing) {
    auto& ring = world.Create("Ring").Add<EnvBGChangeScript>();
    std::vector<SceneObject*> backgrounds;
    for (int b = 0; b < 3; ++b) {
        backgrounds.push_back(&world.Create("BG" + std::to_string(b)));
        // Hidden at first, so that it is the ring that shows background 0 at the start.
        backgrounds.back()->SetActive(false);
        ring.EnvBG.emplace_back(backgrounds.back());
    }
    world.FlushCreated();
    Seconds(0.1);
    // The fourth entry is the wrap from the last background to the first. The ring moves on after
    // the checks, so step 0 sees the state before the first change.
    const int expected[] = {0, 1, 2, 0};
    for (int step = 0; step < 4; ++step) {
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(backgrounds[b]->ActiveSelf(), b == expected[step]) << step;
        ring.EnvChangeFunction();
    }
}

} // namespace
} // namespace buzz::testing
