// The shine's sweeps, frame by frame: when the material's offset moves, when the shine
// shows, and what a button that stops being pressable or reduced motion does to them.
#include "presentation/UIAnimation.h"

#include "platform/Material.h"
#include "platform/MotionChoice.h"
#include "platform/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace buzz::testing {
namespace {

struct ShineSweep : UiWorld {
    Button& buy = MakeButton("Buy", {100, 100}, {400, 120});
    SceneObject& effect = Control("Shine", {0, 0}, {400, 120}, &buy.Object());
    std::shared_ptr<Material> shine = std::make_shared<Material>("Shine");
    UIAnimation* animation = nullptr;

    struct Step {
        long frame;
        float offset;
    };
    std::vector<Step> steps;

    void Start(bool withButton = true, float offsetMinus = -0.7f) {
        animation = &buy.Object().Add<UIAnimation>();
        animation->EffectImage = &effect;
        animation->material = shine;
        animation->offsetMinus = offsetMinus;
        if (withButton) animation->button = &buy;
    }
    /// Plays `seconds`, noting every move of the offset with its frame.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            const uint64_t before = shine->Version();
            Frames(1);
            if (shine->Version() != before)
                steps.push_back({world.FrameCount(), shine->GetTextureOffset(Material::MainTexture).x});
        }
    }
};

TEST(UIAnimation, ASweepStepsFromJustInsideTheStartPastItsEndThenPauses) {
    ShineSweep ui;
    ui.Start();
    ui.Play(7.0);
    ASSERT_EQ(ui.steps.size(), 28u); // two sweeps of 14 steps
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_NEAR(ui.steps[i].offset, 0.6f - 0.1f * static_cast<float>(i), 1e-5f) << i;
        EXPECT_EQ(ui.steps[i + 14].offset, ui.steps[i].offset) << i;
    }
    EXPECT_LT(ui.steps[13].offset, -0.7f); // single precision lands just below the end
    // Three frames (0.05 s) a step, so a sweep lasts 0.7 s, and a cycle with the pause 3.7 s.
    for (size_t i = 1; i < 14; ++i)
        EXPECT_NEAR(ui.steps[i].frame - ui.steps[i - 1].frame, 3, 1) << i;
    EXPECT_NEAR(ui.steps[13].frame - ui.steps[0].frame, 39, 3);
    EXPECT_NEAR(ui.steps[14].frame - ui.steps[0].frame, 222, 3);
    EXPECT_TRUE(ui.effect.ActiveSelf());
}

TEST(UIAnimation, AButtonThatStopsBeingPressableKeepsItsShineToTheSweepsEndAndLosesItNext) {
    ShineSweep ui;
    ui.Start();
    ui.Play(0.3); // part of the first sweep
    ui.buy.interactable = false;
    const size_t before = ui.steps.size();
    ui.Play(0.5);
    EXPECT_EQ(ui.steps.size(), 14u) << "the sweep under way runs to its end";
    EXPECT_GT(ui.steps.size(), before);
    EXPECT_TRUE(ui.effect.ActiveSelf());
    ui.Play(3.5);
    EXPECT_FALSE(ui.effect.ActiveSelf()) << "the next sweep hides the shine";
    EXPECT_EQ(ui.steps.size(), 14u) << "and leaves its offset alone";
    ui.buy.interactable = true;
    ui.Play(4.0);
    EXPECT_TRUE(ui.effect.ActiveSelf());
    EXPECT_EQ(ui.steps.size(), 28u);
}

TEST(UIAnimation, WithoutAButtonTheShineAlwaysRunsAndItsImageIsLeftAsTheSceneHasIt) {
    for (const bool shown : {true, false}) {
        ShineSweep ui;
        ui.effect.SetActive(shown);
        ui.buy.interactable = false;
        ui.Start(false);
        ui.Play(3.7 * 2);
        EXPECT_EQ(ui.steps.size(), 28u) << shown;
        EXPECT_EQ(ui.effect.ActiveSelf(), shown);
    }
}

TEST(UIAnimation, AnEndAboveTheStartMakesNoStepOnlyPauses) {
    ShineSweep ui;
    ui.Start(true, 0.75f);
    ui.Play(12.0);
    EXPECT_TRUE(ui.steps.empty());
    EXPECT_FALSE(ui.shine->HasProperty(Material::MainTexture));
    EXPECT_FLOAT_EQ(ui.animation->offsetPlus, 0.7f);
}

TEST(UIAnimation, APanelClosedAndOpenedAgainSweepsAfresh) {
    ShineSweep ui;
    ui.Start();
    ui.Play(0.3);
    ui.buy.Object().SetActive(false);
    ui.Play(5.0);
    const size_t before = ui.steps.size();
    EXPECT_LT(before, 14u) << "a closed panel's shine stands";
    ui.buy.Object().SetActive(true);
    ui.Play(0.75);
    EXPECT_EQ(ui.steps.size(), before + 14) << "the first sweep runs at once";
    EXPECT_NEAR(ui.steps[before].offset, 0.6f, 1e-5f);
}

TEST(UIAnimation, ReducedMotionStopsTheSweepsAndHidesTheShineUntilItIsOffAgain) {
    MotionChoice motion;
    ShineSweep ui;
    ui.Start();
    ui.Play(0.2);
    const size_t before = ui.steps.size();
    ASSERT_GT(before, 0u);
    motion.Choose(true);
    ui.Play(8.0);
    // No step once it is on, not even to end the sweep: the band goes back to the start.
    ASSERT_EQ(ui.steps.size(), before + 1);
    EXPECT_FLOAT_EQ(ui.steps.back().offset, 0.7f);
    EXPECT_FALSE(ui.effect.ActiveSelf());
    motion.Choose(false);
    ui.Play(3.8);
    EXPECT_TRUE(ui.effect.ActiveSelf());
    EXPECT_GT(ui.steps.size(), before + 1);
}

} // namespace
} // namespace buzz::testing
