// The hand in the real game scene, through the sim's finger input: a pinch and the wheel
// zoom within the camera's limits, a drag pans only a zoomed view and a drag that starts
// on a buy button buys instead, quick taps on the apiary make the bees hurry while taps
// on the edges or on a buy button do not, a flick in the band steps to an unlocked
// apiary only, and a met goal plays the camera's celebration.
#include "ScenarioFixture.h"

#include "apiary/BeeController.h"
#include "camera/CameraHandler.h"
#include "camera/HomeFraming.h"
#include "camera/MultiTouchCountScript.h"
#include "camera/SwipeInput.h"
#include "harness/ScriptedFingers.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/PreferenceStore.h"
#include "platform/ReducedMotion.h"
#include "platform/UiRect.h"
#include "progression/CurrencyManager.h"

namespace buzz {
namespace {

const std::string Buy = "UI/MainUI/UpgradePanel/Hiring/BuyButton";

class GestureTest : public ScenarioTest {
  protected:
    void Play() {
        // Room for the bees the tests hire, whatever the shipped Meadow holds.
        Start([](GameContent& content) { content.modes[0].hiveCount = 8; });
        ASSERT_TRUE(EnterGame());
        session->Advance(8); // past the loading panel, with the money for a bee
    }
    glm::vec2 Screen() { return glm::vec2(GetWorld().GetInput().screenSize); }
    /// The middle of the apiary, clear of the interface.
    glm::vec2 Middle() { return Screen() * glm::vec2(0.5f, 0.55f); }
    glm::vec2 CentreOf(std::string_view path) { return UiRect::RectOf(*At(path))->Center(); }
    glm::vec3 CameraAt() { return Camera::Main(GetWorld())->GetTransform().Position(); }
    float Zoom() { return CameraHandler::Instance->Zoom(); }
    void Tap(glm::vec2 at) {
        ScriptedFingers::Touch(*session, at, TouchPhase::Began, 0);
        ScriptedFingers::Touch(*session, at, TouchPhase::Ended, 0);
    }
    bool TapTap() { return MultiTouchCountScript::Instance->TapTapSpeedCheck; }
    void Unlock(int mode) { session->App().Preferences().SetInt("UnlockMode" + std::to_string(mode), 1); }
};

TEST_F(GestureTest, APinchOrTheWheelZoomsBetweenHomeAndTheDeepestZoom) {
    Play();
    const glm::vec3 home = CameraAt();
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
    ScriptedFingers::Pinch(*session, Middle(), 2.0f, 0.3);
    EXPECT_NEAR(Zoom(), 2.0f, 0.01f);
    ScriptedFingers::Pinch(*session, Middle(), 50.0f, 0.3);
    EXPECT_FLOAT_EQ(Zoom(), 5.8f);
    ScriptedFingers::Pinch(*session, Middle(), 0.01f, 0.3);
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
    EXPECT_NEAR(glm::distance(CameraAt(), home), 0.0f, 1e-3f);
    ScriptedFingers::Wheel(*session, 1.0f, Middle());
    EXPECT_FLOAT_EQ(Zoom(), 2.0f);
    ScriptedFingers::Wheel(*session, -3.0f, Middle());
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
}

TEST_F(GestureTest, ADragPansAZoomedViewWithinHomeAndADragFromBuyBuysInstead) {
    Play();
    const glm::vec3 home = CameraAt();
    ScriptedFingers::Drag(*session, Middle(), Middle() + glm::vec2(120, 80), 0.2);
    EXPECT_NEAR(glm::distance(CameraAt(), home), 0.0f, 1e-3f) << "at home the view cannot pan";

    ScriptedFingers::Wheel(*session, 1.0f, Middle());
    const Camera& camera = *Camera::Main(GetWorld());
    // A point of the apiary at the depth the home view frames.
    const float depth = camera.Object().Get<HomeFraming>()->FocusDistance();
    const glm::vec3 grabbed = camera.ScreenToWorldPoint(glm::vec3(Middle(), depth));
    ScriptedFingers::Drag(*session, Middle(), Middle() + glm::vec2(-60, 0), 0.2);
    const glm::vec2 followed(camera.WorldToScreenPoint(grabbed));
    EXPECT_NEAR(followed.x, Middle().x - 60.0f, 1.0f) << "the apiary follows the finger";
    EXPECT_NEAR(followed.y, Middle().y, 1.0f);
    // However far, the view stops where home's edge meets the screen's.
    for (int i = 0; i < 6; ++i)
        ScriptedFingers::Drag(*session, Middle(), Middle() + glm::vec2(-200, 0), 0.1);
    const float edge = CameraAt().x;
    ScriptedFingers::Drag(*session, Middle(), Middle() + glm::vec2(-200, 0), 0.1);
    EXPECT_FLOAT_EQ(CameraAt().x, edge);
    EXPECT_FLOAT_EQ(CameraHandler::Instance->Pan().x, Screen().x * 0.25f);

    const glm::vec3 before = CameraAt();
    const int bees = Prefs().BeeCount();
    ScriptedFingers::Drag(*session, CentreOf(Buy), CentreOf(Buy) + glm::vec2(4, 2), 0.2);
    EXPECT_EQ(Prefs().BeeCount(), bees + 1);
    ScriptedFingers::Drag(*session, CentreOf(Buy), Middle(), 0.3);
    EXPECT_EQ(CameraAt(), before) << "a press on BUY never pans";
}

TEST_F(GestureTest, TwoQuickTapsOnTheApiaryMakeTheBeesHurry) {
    Play();
    const float baseSpeed = ProcessManager::Instance->CurrentSpeed;
    Tap(Middle());
    EXPECT_FALSE(TapTap()) << "one tap is no series";
    Tap(Middle());
    EXPECT_TRUE(TapTap());
    session->StepFrames(1);
    for (BeeController* bee : GetWorld().FindComponents<BeeController>())
        if (!bee->isStay) {
            EXPECT_FLOAT_EQ(bee->beeSpeed, baseSpeed * bee->TapTapSpeedMultiplier);
        }
    // The flag drops once the pause between taps passes the content's 0.3 s.
    session->Advance(0.35);
    EXPECT_FALSE(TapTap());

    struct Edge {
        const char* what;
        glm::vec2 at;
    } edges[] = {{"bottom eighth", {0.5f, 0.1f}},
                 {"above height / 1.3", {0.5f, 0.8f}},
                 {"left seventh", {0.1f, 0.55f}},
                 {"right fifth", {0.85f, 0.55f}}};
    for (const Edge& edge : edges) {
        Tap(Screen() * edge.at);
        Tap(Screen() * edge.at);
        EXPECT_FALSE(TapTap()) << edge.what;
    }
}

TEST_F(GestureTest, TappingBuyTwiceQuicklyBuysTwiceAndHurriesNoBee) {
    Play();
    CurrencyManager::Instance->AddMoney("100000");
    const int bees = Prefs().BeeCount();
    Tap(CentreOf(Buy));
    Tap(CentreOf(Buy));
    EXPECT_EQ(Prefs().BeeCount(), bees + 2);
    EXPECT_FALSE(TapTap());
}

TEST_F(GestureTest, AFlickInTheBandStepsOnlyToAnUnlockedApiary) {
    Play();
    SwipeInput* swipe = GetWorld().FindComponent<SwipeInput>();
    ASSERT_NE(swipe, nullptr);
    Animator* goal = At("UI/MainUI/Goal")->Get<Animator>();
    ASSERT_NE(goal, nullptr);
    // In the band, between the rows' buttons: the middle of the hiring row's title.
    const glm::vec2 from{Screen().x * 0.2f, CentreOf(Buy).y};
    ScriptedFingers::Swipe(*session, from, from + glm::vec2(Screen().x * 0.5f, 0), 0.2);
    session->Advance(3);
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    EXPECT_EQ(Scene(), GamePlayScene::Name);
    EXPECT_EQ(swipe->lockedSwipes, 1);
    EXPECT_TRUE(goal->IsTriggerSet(AnimatorFlag::Animate));
    EXPECT_EQ(session->App().Preferences().GetInt("UnlockMode1"), 0);

    Unlock(1);
    ScriptedFingers::Swipe(*session, from, from + glm::vec2(Screen().x * 0.5f, 0), 0.2);
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(EnterGame(3.0));
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    session->Advance(8);

    // Back to the first apiary is open, but not by a flick across the buy buttons, however fast.
    ScriptedFingers::Swipe(*session, CentreOf(Buy), CentreOf(Buy) - glm::vec2(Screen().x * 0.6f, 0), 0.05);
    session->Advance(3);
    EXPECT_EQ(Scene(), GamePlayScene::Name);
    EXPECT_EQ(ProcessManager::CurrentMode, 1);
    ScriptedFingers::Swipe(*session, from + glm::vec2(Screen().x * 0.5f, 0), from, 0.2);
    ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == "CLoadingScene"; }, 3.0));
    ASSERT_TRUE(EnterGame(3.0));
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
}

TEST_F(GestureTest, AQuickPinchInTheBandStepsNoApiary) {
    Play();
    Unlock(1);
    const float y = CentreOf(Buy).y;
    const float w = Screen().x;
    const int first = session->FreeFinger();
    const int second = session->FreeFinger(first);
    // The first finger alone travels far and fast enough for a flick towards the next apiary.
    session->QueueTouch(first, {w * 0.1f, y}, TouchPhase::Began);
    session->QueueTouch(second, {w * 0.9f, y}, TouchPhase::Began);
    session->StepFrames(1);
    for (int step = 1; step <= 6; ++step) {
        const float t = static_cast<float>(step) / 6.0f;
        session->QueueTouch(first, {w * (0.1f + 0.35f * t), y}, TouchPhase::Moved);
        session->QueueTouch(second, {w * (0.9f - 0.35f * t), y}, TouchPhase::Moved);
        session->StepFrames(1);
    }
    session->QueueTouch(first, {w * 0.45f, y}, TouchPhase::Ended);
    session->QueueTouch(second, {w * 0.55f, y}, TouchPhase::Ended);
    session->StepFrames(1);
    session->Advance(3);
    EXPECT_EQ(Scene(), GamePlayScene::Name);
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
}

TEST_F(GestureTest, AMetGoalPlaysTheCameraCelebrationUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        session.reset();
        Start([](GameContent& content) {
            content.modes[0].hiveCount = 2;
            content.modes[0].levelGoal = 1;
        });
        session->App().Preferences().SetInt(std::string(ReducedMotion::Key), reduced ? 1 : 0);
        ASSERT_TRUE(EnterGame());
        const float home = Camera::Main(GetWorld())->fieldOfView;
        ASSERT_TRUE(session->AdvanceUntil([&] { return !Shown("UI/MainUI"); }, 180.0));
        EXPECT_EQ(session->AdvanceUntil([&] { return CameraHandler::Instance->Celebrating(); }, 1.5),
                  !reduced);
        session->Advance(1.0);
        if (!reduced) {
            EXPECT_LT(Camera::Main(GetWorld())->fieldOfView, home);
        }
        ASSERT_TRUE(session->AdvanceUntil([&] { return !CameraHandler::Instance->Celebrating(); }, 5.0));
        EXPECT_FLOAT_EQ(Camera::Main(GetWorld())->fieldOfView, home);
    }
}

} // namespace
} // namespace buzz
