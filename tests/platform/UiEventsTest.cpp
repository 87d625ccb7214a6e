/*
 * Feeds mouse and touch input to a canvas with two overlapping buttons and checks which one takes
 * a press, a release or a click. The click listeners from MakeButton append names to ui.clicks, so
 * one string shows both who was clicked and in what order. The mouse helpers step a frame and end
 * the input frame themselves; tests that write input.touches have to do both by hand.
 * UiEvents::Tap starts from an object instead of a point and returns the control that took the
 * tap.
 */
#include "platform/UiEvents.h"
#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::UiWorld;

struct UiEventsTest : ::testing::Test {
    UiWorld ui;
    UiEvents& events = ui.world.System<UiEvents>();
    // Two overlapping buttons; B is the later sibling, so it is drawn on top.
    Button& a = ui.MakeButton("A", {100, 100}, {300, 200});
    Button& b = ui.MakeButton("B", {300, 100}, {300, 200});
    // A spans x 100 to 400 and B 300 to 600, both y 100 to 300, so x 350 lies on both, and 150 and
    // 550 on one alone.
    const glm::vec2 onlyA{150, 200}, overlap{350, 200}, onlyB{550, 200}, nowhere{900, 1500};
};

TEST_F(UiEventsTest, TopMostControlTakesTheClick) {
    ui.MouseClick(onlyA);
    ui.MouseClick(overlap);
    ui.MouseClick(onlyB);
    ui.MouseClick(nowhere);
    EXPECT_EQ(ui.clicks, "A;B;B;");
    EXPECT_EQ(events.ControlAt(overlap), &b.Object());
    EXPECT_EQ(events.ControlAt(nowhere), nullptr);
}

TEST_F(UiEventsTest, WhatLiesOnTopDecidesWhetherTheButtonBelowIsReached) {
    SceneObject& panel = ui.Panel("Panel", {0, 0}, {1080, 600});
    Image& shade = *panel.Get<Image>();
    // The label is made after the panel and lies above it. Both reach up to y 600, which leaves
    // nowhere, at 1500, free.
    SceneObject& label = ui.Control("Label", {0, 0}, {1080, 600});
    label.Add<TextLabel>().text = "over everything";
    struct Case {
        const char* what;
        bool panelActive, panelTakesTaps, labelTakesTaps;
        bool clicked;
    };
    for (const Case& c : std::vector<Case>{
             {"a panel on top blocks", true, true, false, false},
             {"a panel that takes no taps lets it through", true, false, false, true},
             {"a hidden panel lets it through", false, true, false, true},
             {"a plain label lets it through", false, true, false, true},
             {"a label that takes taps blocks", false, true, true, false},
         }) {
        SCOPED_TRACE(c.what);
        panel.SetActive(c.panelActive);
        shade.raycastTarget = c.panelTakesTaps;
        label.Get<TextLabel>()->raycastTarget = c.labelTakesTaps;
        ui.clicks.clear();
        ui.MouseClick(onlyA);
        EXPECT_EQ(ui.clicks, c.clicked ? "A;" : "");
        // True in every row, since A itself is under the point even when nothing above it takes
        // taps.
        EXPECT_EQ(events.IsPointerOverControl(onlyA), true);
    }
    EXPECT_FALSE(events.IsPointerOverControl(nowhere));
}

TEST_F(UiEventsTest, ParkedButtonsIgnoreClicksButStillBlock) {
    struct Case {
        const char* what;
        void (*park)(Button&);
    };
    for (const Case& c : std::vector<Case>{
             {"not interactable", [](Button& button) { button.interactable = false; }},
             {"inactive", [](Button& button) { button.Object().SetActive(false); }},
             {"disabled", [](Button& button) { button.enabled = false; }},
         }) {
        SCOPED_TRACE(c.what);
        // A parked button is not restored, so each row gets its own world.
        UiWorld fresh;
        Button& button = fresh.MakeButton("Only", {0, 0}, {200, 200});
        c.park(button);
        fresh.MouseClick({100, 100});
        EXPECT_EQ(fresh.clicks, "");
        EXPECT_FALSE(button.Click());
    }
    b.interactable = false;
    EXPECT_TRUE(b.IsDimmed());
    // A lies under B at this point, so an empty record means that the dimmed B kept the press from
    // reaching it.
    ui.MouseClick(overlap);
    EXPECT_EQ(ui.clicks, "");
}

TEST_F(UiEventsTest, PressAndReleaseMustLandOnTheSameButton) {
    ui.MouseDown(onlyA);
    ui.MouseUp(onlyB);
    ui.MouseDown(onlyA);
    ui.MouseUp(nowhere);
    ui.MouseDown(nowhere);
    ui.MouseUp(onlyA);
    EXPECT_EQ(ui.clicks, "");
    // Sliding within the same button still clicks.
    ui.MouseDown(onlyA);
    // This is (290, 200): still on A, ten pixels short of B.
    ui.MouseUp(overlap - glm::vec2(60, 0));
    EXPECT_EQ(ui.clicks, "A;");
}

TEST_F(UiEventsTest, TouchesClickPerFingerAndCancelledOnesDoNot) {
    Input& input = ui.world.GetInput();
    input.touches = {{1, onlyA, {}, TouchPhase::Began}, {2, onlyB, {}, TouchPhase::Began}};
    ui.Frames(1);
    input.EndFrame();
    // Touches that are still down survive EndFrame, so the two indexes still mean fingers 1 and 2.
    // The next EndFrame drops both, as one has ended and the other was cancelled.
    input.touches[0].phase = TouchPhase::Ended;
    input.touches[1].phase = TouchPhase::Canceled;
    ui.Frames(1);
    input.EndFrame();
    EXPECT_EQ(ui.clicks, "A;");
    EXPECT_TRUE(input.touches.empty());
}

TEST_F(UiEventsTest, ATapThatEndedBeforeTheFrameStillClicks) {
    Input& input = ui.world.GetInput();
    // This finger is not seen as Began in any frame, so its press and release have to be handled
    // in the same one.
    input.touches = {{3, onlyB, {}, TouchPhase::Ended, true}};
    ui.Frames(1);
    input.EndFrame();
    EXPECT_EQ(ui.clicks, "B;");
}

TEST_F(UiEventsTest, APointerThatGoesDownAgainWithoutItsReleaseLetsTheFirstButtonGo) {
    Input& input = ui.world.GetInput();
    input.touches = {{4, onlyA, {}, TouchPhase::Began}};
    ui.Frames(1);
    input.EndFrame();
    // The same id 4 begins again on B with no Ended between. A must be let go without a click, and
    // the later release belongs to B alone.
    input.touches = {{4, onlyB, {}, TouchPhase::Began}};
    ui.Frames(1);
    input.EndFrame();
    EXPECT_FALSE(a.IsPressed());
    EXPECT_TRUE(b.IsPressed());
    input.touches[0].phase = TouchPhase::Ended;
    ui.Frames(1);
    input.EndFrame();
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(ui.clicks, "B;");
}

TEST_F(UiEventsTest, PressAndReleaseListenersHearNonInteractableButtons) {
    std::string heard;
    a.AddPressListener([&] { heard += "down;"; });
    a.AddReleaseListener([&] { heard += "up;"; });
    a.interactable = false;
    ui.MouseDown(onlyA);
    EXPECT_TRUE(a.IsPressed());
    // The release is off the button, yet has to go to the one that was pressed; otherwise A would
    // stay down.
    ui.MouseUp(nowhere);
    EXPECT_FALSE(a.IsPressed());
    EXPECT_EQ(heard, "down;up;");
    EXPECT_EQ(ui.clicks, "");
}

TEST_F(UiEventsTest, ATapOnAButtonThatIsNotInteractableIsHeardAsADisabledTap) {
    std::string heard;
    a.AddDisabledTapListener([&] { heard += "A;"; });
    b.AddDisabledTapListener([&] { heard += "B;"; });
    struct Case {
        const char* what;
        bool interactable;
        glm::vec2 down, up;
        const char *clicks, *disabledTaps;
    };
    for (const Case& c : std::vector<Case>{
             {"a live button clicks and is not disabled", true, onlyA, onlyA, "A;", ""},
             {"a dimmed one is tapped while disabled", false, onlyA, onlyA, "", "A;"},
             {"sliding off it is no tap", false, onlyA, nowhere, "", ""},
             {"nor is a release on another one", false, onlyA, onlyB, "", ""},
         }) {
        SCOPED_TRACE(c.what);
        a.interactable = c.interactable;
        ui.clicks.clear();
        heard.clear();
        ui.MouseDown(c.down);
        ui.MouseUp(c.up);
        EXPECT_EQ(ui.clicks, c.clicks);
        EXPECT_EQ(heard, c.disabledTaps);
    }
    a.interactable = false;
    TapOutcome outcome = TapOutcome::None;
    // Tap returns the button even when it is disabled, so only the outcome tells the two cases
    // apart.
    EXPECT_EQ(UiEvents::Tap(ui.world, a.Object(), &outcome), &a.Object());
    EXPECT_EQ(outcome, TapOutcome::Disabled);
    EXPECT_EQ(UiEvents::Tap(ui.world, b.Object(), &outcome), &b.Object());
    EXPECT_EQ(outcome, TapOutcome::Clicked);
    // A is still not interactable, so a disabled-tap listener left behind would be heard below.
    a.RemoveAllListeners();
    heard.clear();
    ui.MouseClick(onlyA);
    EXPECT_EQ(heard, "") << "its listeners go with the click listeners";
}

TEST_F(UiEventsTest, ATapOnAnIconOrLabelReachesTheButtonUnderneath) {
    SceneObject& icon = ui.Panel("Icon", {10, 10}, {50, 50}, &a.Object());
    EXPECT_EQ(UiEvents::Tap(ui.world, icon), &a.Object());
    EXPECT_EQ(ui.clicks, "A;");
}

TEST_F(UiEventsTest, ListenersMayRebuildTheButtonDuringAClick) {
    int later = 0;
    a.RemoveAllListeners();
    a.AddListener([&] {
        // The running listener empties the list it was called from and then adds to it. The click
        // under way must get through that, and the new listener waits for the next click.
        a.RemoveAllListeners();
        a.AddListener([&] { ++later; });
    });
    ui.MouseClick(onlyA);
    EXPECT_EQ(later, 0);
    ui.MouseClick(onlyA);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(a.ListenerCount(), 1u);
}

TEST_F(UiEventsTest, HigherCanvasOrderIsOnTopWhateverTheCreationOrder) {
    SceneObject& overlay = ui.world.Create("Overlay");
    overlay.Add<Canvas>().SetSortOrder(1);
    SceneObject& blocker = ui.world.Create("Blocker", &overlay);
    blocker.Add<UiRect>().Stretch({0, 0}, {1, 1});
    blocker.Add<Image>();
    // The overlay was made later, so creation order alone would keep it on top; -1 has to put it
    // below the buttons' canvas.
    overlay.Get<Canvas>()->SetSortOrder(-1);
    EXPECT_EQ(UiEvents::Tap(ui.world, a.Object()), &a.Object());
    overlay.Get<Canvas>()->SetSortOrder(1);
    // The blocker has no Button, so it is returned itself and adds no click.
    EXPECT_EQ(UiEvents::Tap(ui.world, a.Object()), &blocker);
    EXPECT_EQ(ui.clicks, "A;");
}

TEST_F(UiEventsTest, TapOfSomethingThatIsNoControlWarnsAndTakesNothing) {
    LogCapture log;
    SceneObject& loose = ui.world.Create("Loose");
    EXPECT_EQ(UiEvents::Tap(ui.world, loose), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loose"));
}

TEST_F(UiEventsTest, RemovedButtonBetweenPressAndReleaseIsForgotten) {
    ui.MouseDown(onlyA);
    ui.world.Remove(a.Object());
    // The press on A is still open when A is removed; after this frame the release must not find
    // it.
    ui.Frames(1);
    ui.MouseUp(onlyA);
    EXPECT_EQ(ui.clicks, "");
}

} // namespace
} // namespace buzz
