/*
 * Checks how screen rectangles follow from anchors, offsets, pivots, the canvas scale and the
 * parent chain. A fixture builds a small tree under one canvas; the tests change the screen size,
 * the scaling rule or a local scale and read rectangles or the scale factor back. No frame is
 * stepped in between, so a change has to show in the next read. Expected numbers assume a 1080 x
 * 1920 design size with y growing upwards.
 */
#include "UiFixture.h"
#include "platform/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace buzz {
namespace {

using testing::ExpectRect;
using testing::UiWorld;

// Members are built in declaration order, so ui must come first, and panel and group must stand
// above the rects that name them as parents.
struct UiLayoutTest : ::testing::Test {
    UiWorld ui;
    UiRect& full = ui.world.Create("Full", &ui.canvasObject).Add<UiRect>();
    UiRect& corner = ui.world.Create("Corner", &ui.canvasObject).Add<UiRect>();
    UiRect& topBar = ui.world.Create("TopBar", &ui.canvasObject).Add<UiRect>();
    UiRect& panel = ui.world.Create("Panel", &ui.canvasObject).Add<UiRect>();
    UiRect& quarter = ui.world.Create("Quarter", &panel.Object()).Add<UiRect>();
    // A plain object between two rects passes its parent's rectangle on.
    SceneObject& group = ui.world.Create("Group", &panel.Object());
    UiRect& grouped = ui.world.Create("Grouped", &group).Add<UiRect>();

    UiLayoutTest() {
        ui.canvas.SetMatchWidthOrHeight(0.0f);
        full.Stretch({0, 0}, {1, 1});
        corner.SetPivot({0, 0});
        corner.Place({0, 0}, {10, 20}, {200, 100});
        topBar.SetPivot({0.5f, 1.0f});
        // Both anchors lie on the parent's top edge, so the lower offset of -150 makes a bar 150
        // units high at any screen width.
        topBar.Stretch({0, 1}, {1, 1}, {0, -150}, {0, 0});
        panel.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
        quarter.Stretch({0.5f, 0.0f}, {1.0f, 0.5f});
        grouped.Stretch({0, 0}, {1, 1}, {10, 10}, {-10, -10});
    }
};

TEST_F(UiLayoutTest, AnchoredRectsFollowTheScreenSize) {
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    // Matching the width: a phone at half the design size, and a wider tablet-like screen
    // whose design height (1440 units) is shorter than the reference.
    for (const Case& c : std::vector<Case>{{{540, 960}, 0.5f}, {{1440, 1920}, 4.0f / 3.0f}}) {
        SCOPED_TRACE(c.screen.x);
        ui.world.GetInput().screenSize = c.screen;
        const glm::vec2 screen(c.screen);
        const float s = c.scale;
        EXPECT_NEAR(ui.canvas.ScaleFactor(), s, 1e-5f);
        ExpectRect(full.ScreenRectangle(), {0, 0}, screen, "full");
        ExpectRect(corner.ScreenRectangle(), glm::vec2(10, 20) * s, glm::vec2(210, 120) * s, "corner");
        ExpectRect(topBar.ScreenRectangle(), {0, screen.y - 150 * s}, screen, "top bar");
        const glm::vec2 centre = screen * 0.5f;
        ExpectRect(panel.ScreenRectangle(), centre - 200 * s, centre + 200 * s, "panel");
        ExpectRect(quarter.ScreenRectangle(), {centre.x, centre.y - 200 * s}, {centre.x + 200 * s, centre.y},
                   "quarter");
        // The insets of 10 apply to the panel's rectangle: 200 - 10 = 190 units each side of the
        // centre.
        ExpectRect(grouped.ScreenRectangle(), centre - 190 * s, centre + 190 * s, "through a plain object");
    }
}

// The blend is a geometric mean: halfway between 4/3 and 1 is sqrt(4/3), about 1.1547, where a
// plain average would give 1.1667.
TEST_F(UiLayoutTest, MatchBlendsWidthAndHeightScales) {
    ui.world.GetInput().screenSize = {1440, 1920};
    struct Case {
        float match, scale;
    };
    for (const Case& c :
         std::vector<Case>{{0.0f, 4.0f / 3.0f}, {1.0f, 1.0f}, {0.5f, std::sqrt(4.0f / 3.0f)}}) {
        ui.canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(ui.canvas.ScaleFactor(), c.scale, 1e-5f) << c.match;
    }
}

// At 390 x 844 the width ratio 0.361 is below the height ratio 0.440, so width decides; at 1920 x
// 1080 the ratios are 1.778 and 0.5625, so height does.
TEST_F(UiLayoutTest, FitInsideTakesTheSmallerScaleForTallAndWideScreens) {
    ui.canvas.SetFitInside(true);
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    for (const Case& c : std::vector<Case>{
             {{390, 844}, 390.0f / 1080.0f}, {{1920, 1080}, 1080.0f / 1920.0f}, {{540, 960}, 0.5f}}) {
        ui.world.GetInput().screenSize = c.screen;
        EXPECT_NEAR(ui.canvas.ScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiLayoutTest, LocalScaleShrinksAboutThePivotAndCarriesToChildren) {
    panel.Object().transform.SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectRect(panel.ScreenRectangle(), {440, 860}, {640, 1060}, "panel");
    ExpectRect(quarter.ScreenRectangle(), {540, 860}, {640, 960}, "quarter");
    ExpectRect(grouped.ScreenRectangle(), {445, 865}, {635, 1055}, "insets scale too");
}

// One reader gives every control the rectangle a lone read gives, to the bit, whichever
// order the controls come in and however many parents they share, loose ones included.
TEST_F(UiLayoutTest, AReaderOfManyControlsGivesWhatEachLoneReadGives) {
    panel.Object().transform.SetLocalScale({0.5f, 0.75f, 1.0f});
    SceneObject& loose = ui.world.Create("Loose");
    SceneObject& looseChild = ui.world.Create("LooseChild", &loose);
    looseChild.Add<UiRect>();
    std::vector<const SceneObject*> controls = {
        &grouped.Object(), &quarter.Object(), &panel.Object(),  &group,     &ui.canvasObject,
        &full.Object(),    &topBar.Object(),  &corner.Object(), &looseChild};
    // More than a reader keeps: the rest are worked out each time.
    for (int i = 0; i < 20; ++i) {
        UiRect& extra = ui.world.Create("Extra", &group).Add<UiRect>();
        extra.Place({0.25f, 0.75f}, {3.0f * static_cast<float>(i), -7.0f}, {40, 30});
        controls.push_back(&extra.Object());
    }
    for (int pass = 0; pass < 2; ++pass) {
        // A new reader for each pass means the reversed order meets nothing kept from the first.
        UiRect::Reader reader;
        for (const SceneObject* control : controls) {
            const auto lone = UiRect::RectOf(*control);
            const auto read = reader.RectOf(*control);
            // Entries such as group have no rectangle, so both reads must agree on that first; the
            // assertion also stops an empty read from being dereferenced below.
            ASSERT_EQ(lone.has_value(), read.has_value()) << control->name;
            if (lone) {
                EXPECT_EQ(lone->min, read->min) << control->name;
                EXPECT_EQ(lone->max, read->max) << control->name;
            }
        }
        std::reverse(controls.begin(), controls.end());
    }
}

TEST_F(UiLayoutTest, ControlsOutsideACanvasHaveNoRectangle) {
    SceneObject& loose = ui.world.Create("Loose");
    UiRect& rect = ui.world.Create("Child", &loose).Add<UiRect>();
    EXPECT_TRUE(rect.ScreenRectangle().IsEmpty());
    EXPECT_EQ(rect.GetCanvas(), nullptr);
    EXPECT_EQ(quarter.GetCanvas(), &ui.canvas);
    // Group sits under a canvas but has no UiRect, so it passes a rectangle on without having one
    // itself.
    EXPECT_FALSE(UiRect::RectOf(group).has_value());
}

} // namespace
} // namespace buzz
