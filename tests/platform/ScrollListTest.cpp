// A scroll list of ten button rows in a 600 x 600 window (one design unit is one pixel):
// rows stack from the top, drags and the wheel move them within the ends, a drag clicks
// nothing, and rows outside the window take no taps.
#include "platform/ScrollList.h"
#include "UiFixture.h"
#include "platform/UiEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::UiWorld;

// The window spans x 100 to 700 and y 900 to 1500, with y growing upwards. A row's top stands at
// 1500 + offset - 190 x index, as each row takes 150 and a gap of 40; the expected numbers below
// follow from this.
struct ScrollListTest : ::testing::Test {
    UiWorld ui;
    SceneObject& view = ui.Control("List", {100, 900}, {600, 600}); // top edge at 1500
    ScrollList& list = view.Add<ScrollList>();
    std::vector<Button*> rows;

    ScrollListTest() {
        list.spacing = 40.0f;
        for (int i = 0; i < 10; ++i) // 10 x 150 + 9 x 40 = 1860 tall: 1260 past the window
            rows.push_back(&ui.MakeButton("Row" + std::to_string(i), {0, 0}, {300, 150}, &view));
        // The rows were all made at the same place; this frame lays them out before a test reads
        // their rectangles.
        ui.Frames(1);
    }
    ScreenRect RectOf(int row) const { return UiRect::RectOf(rows[row]->Object()).value(); }
    float RowTop(int row) const { return RectOf(row).max.y; }
};

TEST_F(ScrollListTest, RowsStandFromTheTopAtTheirOwnHeightsAcrossTheList) {
    UiRect& tall = *rows[1]->Object().Get<UiRect>();
    tall.SetSizeDelta({tall.SizeDelta().x, 250.0f});
    rows[2]->Object().SetActive(false);
    list.padding = 20.0f;
    // Lays the rows out at once, so the rectangles can be read without running a frame.
    list.Arrange();
    // The padding takes 20 from each side and from the top: 1500 - 20 = 1480, less 150 is 1330.
    // Row 1 starts a gap lower at 1290 and ends 250 below that.
    EXPECT_EQ(RectOf(0), (ScreenRect{{120, 1330}, {680, 1480}}));
    EXPECT_EQ(RectOf(1), (ScreenRect{{120, 1040}, {680, 1290}}));
    EXPECT_FLOAT_EQ(RowTop(3), 1000.0f) << "a hidden row keeps no place";
    // 8 rows of 150, one of 250, 8 gaps and the padding at both ends, less the window.
    EXPECT_FLOAT_EQ(list.MaxOffset(), 8 * 150 + 250 + 8 * 40 + 40 - 600);
}

// The offset is how far the rows have moved up, from 0 to 1260. One unit of wheel is 120 pixels
// with the sign turned round: -2 from 0 gives 240, and 1 from 500 gives 380.
TEST_F(ScrollListTest, DragsAndTheWheelMoveTheRowsWithinTheEnds) {
    struct Case {
        const char* what;
        float startOffset;
        float dragUp; // pixels, by the mouse or a finger
        bool finger;
        float wheel;
        float offset;
    };
    for (const Case& c : std::vector<Case>{
             {"a drag up moves the rows with it", 0, 300, false, 0, 300},
             {"so does a finger", 0, 300, true, 0, 300},
             {"a drag down from the top stays at the top", 0, -300, false, 0, 0},
             {"a long drag up stops at the last row", 0, 5000, true, 0, 1260},
             {"a drag down comes back", 800, -300, false, 0, 500},
             {"the wheel towards the user scrolls down the list", 0, 0, false, -2, 240},
             {"away from the user scrolls back", 500, 0, false, 1, 380},
             {"nor does the wheel pass the end", 1200, 0, false, -5, 1260},
         }) {
        SCOPED_TRACE(c.what);
        // ScrollBy is relative, so the difference brings the list to the case's start wherever the
        // last case left it.
        list.ScrollBy(c.startOffset - list.Offset());
        const glm::vec2 from(400, 1000);
        if (c.dragUp != 0.0f && c.finger) {
            Input& input = ui.world.GetInput();
            input.touches = {{5, from, {}, TouchPhase::Began}};
            // Each pass runs a frame on the previous position and then moves the finger a quarter
            // further. The last quarter is therefore delivered together with the Ended phase, and
            // it must still count for the offset to reach the full distance.
            for (int step = 1; step <= 4; ++step) {
                ui.Frames(1);
                input.EndFrame();
                input.touches[0].phase = TouchPhase::Moved;
                input.touches[0].position = from + glm::vec2(0, c.dragUp * static_cast<float>(step) / 4.0f);
            }
            input.touches[0].phase = TouchPhase::Ended;
            ui.Frames(1);
            input.EndFrame();
        } else if (c.dragUp != 0.0f) {
            ui.MouseDrag(from, from + glm::vec2(0, c.dragUp));
        }
        if (c.wheel != 0.0f) {
            ui.world.GetInput().pointerPosition = from;
            ui.world.GetInput().wheelDelta = c.wheel;
            ui.Frames(1);
            // Ending the input frame clears this frame's wheel movement before the next case
            // starts.
            ui.world.GetInput().EndFrame();
        }
        EXPECT_FLOAT_EQ(list.Offset(), c.offset);
        EXPECT_FLOAT_EQ(RowTop(0), 1500.0f + c.offset);
        EXPECT_EQ(ui.clicks, "");
    }
    ui.world.GetInput().pointerPosition = {900, 1000}; // beside the list
    ui.world.GetInput().wheelDelta = -1;
    ui.Frames(1);
    EXPECT_FLOAT_EQ(list.Offset(), 1260.0f);
}

// The threshold lies between 25 and 35 pixels. Once it is passed the list follows the whole
// movement, so 35 pixels give an offset of 35 and not just the part beyond the threshold.
TEST_F(ScrollListTest, APressThatMovesPastTheThresholdDragsAndClicksNothing) {
    struct Case {
        float moved; // pixels, up
        const char* clicks;
        float offset;
    };
    // The last case cannot scroll, being at the top already, yet it still counts as a drag and
    // loses its click.
    for (const Case& c : std::vector<Case>{{0, "Row0;", 0}, {25, "Row0;", 0}, {35, "", 35}, {-35, "", 0}}) {
        SCOPED_TRACE(c.moved);
        list.ScrollBy(-list.Offset());
        ui.clicks.clear();
        const glm::vec2 from(400, 1400);
        ui.MouseDown(from);
        EXPECT_TRUE(rows[0]->IsPressed());
        ui.MouseMove(from + glm::vec2(0, c.moved));
        // The button is let go during the move, before the mouse comes up, which is why the
        // release has nothing to click.
        EXPECT_EQ(rows[0]->IsPressed(), std::string(c.clicks) != "") << "a drag lets the button go";
        ui.MouseUp(from + glm::vec2(0, c.moved));
        EXPECT_EQ(ui.clicks, c.clicks);
        EXPECT_FLOAT_EQ(list.Offset(), c.offset);
    }
}

TEST_F(ScrollListTest, RowsOutsideTheListTakeNoTaps) {
    // A button under the whole list, on a canvas drawn below it.
    SceneObject& under = ui.world.Create("Under");
    // The lower order puts this canvas behind the list, so its button gets a tap only where
    // neither the list nor a visible row takes it.
    under.Add<Canvas>().SetSortOrder(-1);
    ui.MakeButton("Below", {100, 0}, {600, 1900}, &under);
    // Row 3 spans 780..930: only its top 30 pixels show above the list's lower edge at 900.
    struct Case {
        float offset;
        glm::vec2 at;
        const char* clicks;
    };
    // At offset 400 row 2 spans 1370 to 1520 and row 4 spans 990 to 1140, so the taps at 1425 and
    // 1000 hit them. Row 0 spans 1750 to 1900, above the window's edge at 1500, so a tap at 1800
    // goes to the button behind.
    for (const Case& c : std::vector<Case>{{0, {400, 915}, "Row3;"},
                                           {0, {400, 820}, "Below;"},
                                           {0, {400, 1425}, "Row0;"},
                                           {400, {400, 1425}, "Row2;"},
                                           {400, {400, 1800}, "Below;"}, // row 0 went up past the top edge
                                           {400, {400, 1000}, "Row4;"}}) {
        SCOPED_TRACE(::testing::Message() << c.offset << " " << c.at.y);
        list.ScrollBy(c.offset - list.Offset());
        ui.clicks.clear();
        ui.MouseClick(c.at);
        EXPECT_EQ(ui.clicks, c.clicks);
    }
    // The last case left the offset at 400. Row 2 ends at 1370 and row 3 starts at 1330, so 1350
    // falls in the gap between them.
    EXPECT_EQ(ui.world.System<UiEvents>().ControlAt({400, 1000}), &rows[4]->Object());
    EXPECT_EQ(ui.world.System<UiEvents>().ControlAt({400, 1350}), &view)
        << "the gap between rows is the list's";
}

TEST_F(ScrollListTest, ATapOfARowOutOfSightScrollsItIntoViewFirst) {
    struct Case {
        int row;
        float startOffset, offset;
    };
    // Row 7's bottom is 7 x 190 + 150 = 1480 down the list: it comes up to the lower edge.
    for (const Case& c : std::vector<Case>{{7, 0, 880}, {1, 1260, 190}, {3, 500, 500}}) {
        SCOPED_TRACE(c.row);
        list.ScrollBy(c.startOffset - list.Offset());
        ui.clicks.clear();
        EXPECT_EQ(UiEvents::Tap(ui.world, rows[c.row]->Object()), &rows[c.row]->Object());
        EXPECT_EQ(ui.clicks, rows[c.row]->Object().name + ";");
        EXPECT_FLOAT_EQ(list.Offset(), c.offset);
    }
}

TEST_F(ScrollListTest, AScriptedDragScrollsAsAFingerDoes) {
    struct Case {
        const char* what;
        int row;
        float startOffset;
        glm::vec2 by;
        const char* clicks;
        float offset;
    };
    // The threshold applies in both directions, but only the vertical part scrolls: 40 pixels
    // sideways cancel the click and leave the offset at 300.
    for (const Case& c : std::vector<Case>{
             {"a short one is a tap", 0, 0, {0, 20}, "Row0;", 0},
             {"a long one scrolls", 0, 0, {0, 300}, "", 300},
             {"a sideways one lets the button go and scrolls nothing", 2, 300, {40, 0}, "", 300},
         }) {
        SCOPED_TRACE(c.what);
        ui.clicks.clear();
        list.ScrollBy(c.startOffset - list.Offset());
        // The result is the control that took the press, even when the gesture became a scroll and
        // clicked nothing.
        EXPECT_EQ(UiEvents::Drag(ui.world, rows[c.row]->Object(), c.by), &rows[c.row]->Object());
        EXPECT_EQ(ui.clicks, c.clicks);
        EXPECT_FLOAT_EQ(list.Offset(), c.offset);
    }
}

TEST_F(ScrollListTest, FewerRowsPullAListScrolledPastTheirEndBack) {
    // Far past the end, so the list stops at 1260, an offset that five rows can no longer fill.
    list.ScrollBy(5000.0f);
    for (int i = 5; i < 10; ++i)
        ui.world.Remove(rows[i]->Object());
    ui.Frames(2);
    EXPECT_FLOAT_EQ(list.Offset(), 5 * 150 + 4 * 40 - 600);
    // Three rows take 3 x 150 + 2 x 40 = 530, less than the window's 600, so the furthest offset
    // becomes 0 and not a negative number.
    rows[3]->Object().SetActive(false);
    rows[4]->Object().SetActive(false);
    ui.Frames(1);
    EXPECT_FLOAT_EQ(list.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(RowTop(0), 1500.0f);
}

} // namespace
} // namespace buzz
