// Reduced motion in the real game scene, against the same scene with it off: the buy
// buttons' shine, the prize wheel's rays' spin, the shake of a refused buy button or locked
// apiary, the earning pop-ups over the jar and the coins of a collected level-up.
#include "ScenarioFixture.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/ReducedMotion.h"
#include "platform/UiRect.h"
#include "platform/WorldTextLabel.h"
#include "presentation/CoinPopUps.h"
#include "presentation/UIAnimation.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "render/SceneDrawer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace buzz {

namespace {

const std::string Rows = "UI/MainUI/UpgradePanel/";

} // namespace

class ReducedMotionTest : public ScenarioTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Reduced() const { return GetParam(); }
    void Play() {
        Start();
        ASSERT_TRUE(EnterGame());
        // Written in both runs, so full motion does not rest on a default, and only after Start,
        // which makes the application that holds the preference.
        Application::Current()->Preferences().SetInt(ReducedMotion::Key, Reduced() ? 1 : 0);
        session->Advance(7.5); // past the loading panel
    }
    // Must stay declared before the drawer, which is built from it: members are initialised in
    // this order and destroyed in reverse.
    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
};

TEST_P(ReducedMotionTest, TheShineOfAPressableBuyButtonSweepsOnlyWithFullMotion) {
    Play();
    CurrencyManager::Instance->AddMoney("100000000");
    const std::string buy = Rows + "Plant/BuyButton";
    ASSERT_TRUE(At(buy)->Get<Button>()->interactable);
    session->Advance(3.7); // the sweep under way began while the button was dimmed
    const Material& shine = *At(buy)->Get<UIAnimation>()->material;
    int bands = 0, moves = 0;
    float last = shine.GetTextureOffset().x;
    // 444 frames at 60 a second are 7.4 s, twice the 3.7 s of one sweep with its pause, so the
    // counts below do not depend on where in the cycle the window opens.
    for (int frame = 0; frame < 444; ++frame) { // two sweeps and their pauses
        session->StepFrames(1);
        drawer.Build(GetWorld(), list);
        if (list.FirstOf(*At(buy + "/Shine"), DrawKind::Shine)) ++bands;
        if (shine.GetTextureOffset().x != last) ++moves;
        last = shine.GetTextureOffset().x;
    }
    if (Reduced()) {
        EXPECT_EQ(moves, 0);
        EXPECT_EQ(bands, 0);
        EXPECT_FALSE(Shown(buy + "/Shine"));
    } else {
        // About 14 offset steps a sweep over two sweeps, give or take one at the window's edges.
        // The band is drawn on more frames than the offset changes, so it holds each position for
        // over two frames on average.
        EXPECT_NEAR(moves, 28, 1);
        EXPECT_GT(bands, 60);
    }
}

TEST_P(ReducedMotionTest, TheRaysBehindThePrizeWheelTurnOnlyWithFullMotion) {
    Play();
    At("UI/WheelPanel")->SetActive(true);
    const SceneObject& rays = *At("UI/WheelPanel/Sunburst");
    // Activated directly instead of through the game's own controls, the panel gets one frame to
    // start before its angle is taken.
    session->StepFrames(1);
    const float before = glm::roll(rays.transform.LocalRotation());
    session->Advance(2.0);
    // roll gives an angle between -180 and 180 degrees, so a turn across that seam must be
    // wrapped: from 170 to -150 the difference is -320, and its remainder by a full turn is 40.
    const float turned = std::remainder(glm::roll(rays.transform.LocalRotation()) - before, 6.2831853f);
    EXPECT_NEAR(glm::degrees(turned), Reduced() ? 0.0f : 40.0f, 0.5f);
}

TEST_P(ReducedMotionTest, ARefusedTapShakesTheControlOrFlashesItsOutline) {
    struct Case {
        std::string opener; // tapped first to show the control; none when empty
        std::string refused;
    };
    const Case cases[] = {{"", Rows + "Plant/BuyButton"},
                          {"UI/MainUI/ModesButton", "UI/ModeSelectScreen/Content/ModeButton[1]"}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        if (!c.opener.empty()) {
            EXPECT_EQ(Tap(c.opener), c.opener);
        }
        session->Advance(0.5);
        ASSERT_FALSE(At(c.refused)->Get<Button>()->interactable);
        drawer.Build(GetWorld(), list);
        const float home = list.FirstOf(*At(c.refused), DrawKind::Image)->rect.Center().x;
        // A control that is not interactable still takes the tap, and that refused tap sets off
        // its cue.
        EXPECT_EQ(Tap(c.refused), c.refused);
        int shifted = 0, flashed = 0;
        for (int frame = 0; frame < 30; ++frame) {
            session->StepFrames(1);
            drawer.Build(GetWorld(), list);
            if (std::abs(list.FirstOf(*At(c.refused), DrawKind::Image)->rect.Center().x - home) > 0.5f)
                ++shifted;
            if (list.FirstOf(*At(c.refused), DrawKind::Flash)) ++flashed;
        }
        // The mode's own cue must fill more than half of the 30 frames. A shake passes through
        // home, where a shift within half a pixel is not counted, so not every frame can be asked
        // for; the other mode's cue must not appear once.
        EXPECT_GT(Reduced() ? flashed : shifted, 15);
        EXPECT_EQ(Reduced() ? shifted : flashed, 0);
    }
}

TEST_P(ReducedMotionTest, AnEarningPopUpOverTheJarFadesWhereItStandsOrFliesUp) {
    Play();
    SceneObject* popUp = nullptr;
    ASSERT_TRUE(session->AdvanceUntil(
        [&] {
            for (WorldTextLabel* label : GetWorld().FindComponents<WorldTextLabel>())
                if (label->Object().name == "CoinText") popUp = &label->Object();
            return popUp != nullptr;
        },
        60.0));
    // The pop-up may be destroyed while the next second plays, so it is kept through a Ref that
    // can be tested before it is read.
    const Ref<SceneObject> held(popUp);
    const glm::vec3 from = popUp->transform.Position();
    session->Advance(1.0);
    ASSERT_TRUE(held);
    const float rise = held->transform.Position().y - from.y;
    const float alpha = held->Get<WorldTextLabel>()->color.w;
    if (Reduced()) {
        EXPECT_NEAR(rise, 0.0f, 1e-4f);
        EXPECT_NEAR(alpha, 0.5f, 0.05f);
    } else {
        EXPECT_GT(rise, 2.0f);
        EXPECT_EQ(alpha, 1.0f);
    }
}

TEST_P(ReducedMotionTest, TheCoinsOfACollectedLevelUpFadeWhereTheyShowOrFlyToTheMoney) {
    Play();
    // Enough experience for a level-up: the top bar's button then opens the level-up panel, whose
    // own button lets the coins out.
    EXPLevelScript::Instance->CalculateExpPointFunction(10);
    ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    std::vector<SceneObject*> out;
    for (const Ref<SceneObject>& coin : CoinPopUps::Instance->coins)
        if (coin->ActiveSelf()) out.push_back(coin.Get());
    ASSERT_FALSE(out.empty());
    std::vector<glm::vec2> from;
    for (SceneObject* coin : out)
        from.push_back(UiRect::RectOf(*coin)->Center());
    int flying = 0;
    // Starts at full opacity and takes in only coins on show, so it stays exactly 1 unless a
    // visible coin dims.
    float lowestShownAlpha = 1.0f;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        session->StepFrames(1);
        // The peak is kept because the coins may have landed before the 3 s are over, leaving a
        // count of zero at the end.
        flying = std::max(flying, CoinPopUps::Instance->CoinsFlying());
        for (SceneObject* coin : out)
            if (const Image* image = coin->Get<Image>(); coin->ActiveSelf() && image->enabled)
                lowestShownAlpha = std::min(lowestShownAlpha, image->color.w);
    }
    bool moved = false;
    for (size_t i = 0; i < out.size(); ++i)
        moved = moved || glm::length(UiRect::RectOf(*out[i])->Center() - from[i]) > 1.0f;
    EXPECT_EQ(moved, !Reduced());
    EXPECT_EQ(flying > 0, !Reduced());
    if (Reduced()) {
        EXPECT_LT(lowestShownAlpha, 0.1f) << "each fades out";
        for (SceneObject* coin : out)
            EXPECT_FALSE(coin->ActiveSelf() && coin->Get<Image>()->enabled) << "and is gone after it";
    } else {
        EXPECT_EQ(lowestShownAlpha, 1.0f);
    }
    session->Advance(3.0); // every coin is taken out, at its own look for the next pop-up
    for (SceneObject* coin : out)
        EXPECT_EQ(coin->Get<Image>()->color.w, 1.0f);
}

// Bool() gives false and true, so each test runs once with full motion and once reduced, its name
// ending in /Full or /Reduced.
INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Reduced" : "Full";
                         });

} // namespace buzz
