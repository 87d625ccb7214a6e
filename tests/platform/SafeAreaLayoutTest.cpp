// The interface keeps to the screen's safe area: a phone's notch, rounded corners and
// home bar hide parts of the edges, and no control may sit there.
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace buzz {
namespace {

using testing::ExpectRect;
using testing::UiWorld;

struct SafeAreaLayoutTest : ::testing::Test {
    UiWorld ui;
    UiRect& full = ui.world.Create("Full", &ui.canvasObject).Add<UiRect>();
    UiRect& topBar = ui.world.Create("TopBar", &ui.canvasObject).Add<UiRect>();
    UiRect& bottomLeft = ui.world.Create("BottomLeft", &ui.canvasObject).Add<UiRect>();

    SafeAreaLayoutTest() {
        ui.canvas.SetFitInside(true);
        full.Stretch({0, 0}, {1, 1});
        topBar.SetPivot({0.5f, 1.0f});
        topBar.Stretch({0, 1}, {1, 1}, {0, -150}, {0, 0});
        bottomLeft.SetPivot({0, 0});
        bottomLeft.Place({0, 0}, {0, 0}, {200, 100});
    }
};

TEST_F(SafeAreaLayoutTest, ControlsKeepClearOfWhatTheInsetsHide) {
    struct Case {
        const char* what;
        glm::ivec2 screen;
        EdgeInsets insets;
        ScreenRect area;
    };
    const std::vector<Case> cases = {
        {"no insets", {1080, 1920}, {}, {{0, 0}, {1080, 1920}}},
        {"a notch and a home bar", {1080, 2340}, {.top = 140, .bottom = 100}, {{0, 100}, {1080, 2200}}},
        {"a phone on its side",
         {2340, 1080},
         {.left = 140, .right = 140, .bottom = 60},
         {{140, 60}, {2200, 1080}}},
        // Insets that leave nothing are a front-end's mistake: that axis keeps the whole screen.
        {"insets wider than the screen",
         {1080, 1920},
         {.left = 600, .right = 600, .top = 20},
         {{0, 0}, {1080, 1900}}},
        {"negative insets", {1080, 1920}, {.left = -50, .bottom = -50}, {{0, 0}, {1080, 1920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input& input = ui.world.GetInput();
        input.screenSize = c.screen;
        input.safeArea = c.insets;
        const glm::vec2 size = c.area.Size();
        ExpectRect(ui.canvas.Rect(), c.area.min, c.area.max, "canvas");
        // The whole design still fits, now inside the safe area.
        const float scale = std::min(size.x / 1080.0f, size.y / 1920.0f);
        EXPECT_NEAR(ui.canvas.ScaleFactor(), scale, 1e-5f);
        ExpectRect(full.ScreenRectangle(), c.area.min, c.area.max, "stretched over the canvas");
        ExpectRect(topBar.ScreenRectangle(), {c.area.min.x, c.area.max.y - 150 * scale}, c.area.max,
                   "top bar");
        ExpectRect(bottomLeft.ScreenRectangle(), c.area.min, c.area.min + glm::vec2(200, 100) * scale,
                   "bottom-left corner");
    }
}

TEST_F(SafeAreaLayoutTest, ATapFindsAControlWhereItIsDrawnBelowANotch) {
    Input& input = ui.world.GetInput();
    input.screenSize = {1080, 2340};
    input.safeArea = {.top = 140, .bottom = 100};
    SceneObject& button = ui.MakeButton("Corner", {0, 0}, {200, 100}).Object();
    // The same point of the screen before the bottom inset moved the button up.
    ui.MouseClick({100, 50});
    EXPECT_EQ(ui.clicks, "");
    const ScreenRect drawn = UiRect::RectOf(button).value();
    ui.MouseClick(drawn.Center());
    EXPECT_EQ(ui.clicks, "Corner;");
}

TEST_F(SafeAreaLayoutTest, ABackdropCoversTheNotchWhileWhatLiesOnItKeepsClear) {
    Input& input = ui.world.GetInput();
    input.screenSize = {1080, 2340};
    input.safeArea = {.top = 140, .bottom = 100};
    // A shade over the whole canvas with a window on it, as a panel opens.
    SceneObject& shade = ui.world.Create("Shade", &ui.canvasObject);
    shade.Add<UiRect>().Stretch({0, 0}, {1, 1});
    shade.Add<Image>();
    shade.Add<Button>().AddListener([this] { ui.clicks += "shade;"; });
    SceneObject& window = ui.Panel("Window", {0, 0}, {1080, 1920}, &shade);
    ExpectRect(UiRect::RectOf(shade).value(), {0, 0}, {1080, 2340}, "the shade");
    ExpectRect(UiRect::RectOf(window).value(), {0, 100}, {1080, 2020}, "the window on it");
    // A stretched group with no image of its own is no backdrop: the interface under it keeps clear.
    ExpectRect(full.ScreenRectangle(), {0, 100}, {1080, 2200}, "a stretched group");
    // A tap under the notch lands on the shade, not on what lies behind it.
    ui.MouseClick({540, 2300});
    EXPECT_EQ(ui.clicks, "shade;");
}

} // namespace
} // namespace buzz
