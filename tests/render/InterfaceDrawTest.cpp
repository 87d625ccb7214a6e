// The interface as drawn: what is hidden stays out, fills cut the bar, dimmed buttons
// look and act disabled, and the drawn rectangles are the ones taps hit.
#include "DrawnUi.h"
#include "platform/TextLabel.h"
#include "platform/UiEvents.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

// Covers four ways to be hidden: switched off, a parent switched off, a child that is itself on
// under such a parent, and an object that is on but whose image is disabled.
TEST(InterfaceDraw, HiddenControlsAreNotDrawn) {
    DrawnUi ui;
    SceneObject& shown = ui.Panel("Shown", {0, 0}, {100, 100});
    SceneObject& off = ui.Panel("Off", {0, 0}, {100, 100});
    off.SetActive(false);
    SceneObject& parent = ui.Panel("Parent", {200, 0}, {300, 300});
    SceneObject& child = ui.Panel("Child", {10, 10}, {50, 50}, &parent);
    parent.SetActive(false);
    SceneObject& disabled = ui.Panel("Disabled", {0, 400}, {100, 100});
    disabled.Get<Image>()->enabled = false;
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    // Without one control that is drawn, an empty list would pass the rest of the test.
    EXPECT_NE(list.FirstOf(shown, DrawKind::Image), nullptr);
    for (SceneObject* hidden : {&off, &parent, &child, &disabled})
        EXPECT_TRUE(list.ItemsOf(*hidden).empty()) << hidden->name;
}

// The whole bar spans x 100 to 500 and y 100 to 150. Half a horizontal fill moves the right edge
// to 300, half a vertical one the top edge to 125. An empty bar still has an item, of zero width,
// and without a fill method the amount is ignored.
TEST(InterfaceDraw, FillAmountCutsTheBarFromItsSide) {
    struct Case {
        FillMethod method;
        float fill;
        ScreenRect expected;
    };
    const Case cases[] = {{FillMethod::Horizontal, 0.5f, {{100, 100}, {300, 150}}},
                          {FillMethod::Vertical, 0.5f, {{100, 100}, {500, 125}}},
                          {FillMethod::Horizontal, 0.0f, {{100, 100}, {100, 150}}},
                          {FillMethod::None, 0.25f, {{100, 100}, {500, 150}}}};
    for (const Case& c : cases) {
        DrawnUi ui;
        SceneObject& bar = ui.Panel("Bar", {100, 100}, {400, 50});
        Image& image = *bar.Get<Image>();
        image.fillMethod = c.method;
        image.SetFillAmount(c.fill);
        ui.Frames(1);
        const DrawItem* item = ui.Draw().FirstOf(bar, DrawKind::Image);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->rect, c.expected) << static_cast<int>(c.method) << " " << c.fill;
    }
}

// Both buttons get the same colour, so the tint is the only difference to expect between them.
TEST(InterfaceDraw, NonInteractableButtonIsDimmedAndIgnoresClicks) {
    DrawnUi ui;
    Button& off = ui.MakeButton("Off", {100, 100}, {300, 150});
    Button& on = ui.MakeButton("On", {500, 100}, {300, 150});
    off.Object().Get<Image>()->color = {0.2f, 0.8f, 0.3f, 1.0f};
    on.Object().Get<Image>()->color = {0.2f, 0.8f, 0.3f, 1.0f};
    auto& caption = ui.world.Create("Label", &off.Object()).Add<TextLabel>();
    caption.text = "BUY";
    off.interactable = false;
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    EXPECT_EQ(list.FirstOf(off.Object(), DrawKind::Image)->color,
              Color(0.2f, 0.8f, 0.3f, 1.0f) * off.disabledTint);
    EXPECT_EQ(list.FirstOf(on.Object(), DrawKind::Image)->color, Color(0.2f, 0.8f, 0.3f, 1.0f));
    // The caption is a child without a button of its own, so its fading shows that the dimming
    // reaches down to children.
    EXPECT_LT(list.FirstOf(caption.Object(), DrawKind::Text)->color.w, 1.0f) << "its caption fades with it";
    // The clicks land on the two button centres, (100 + 150, 100 + 75) and (500 + 150, 100 + 75);
    // only the second may be recorded.
    ui.MouseClick({250, 175});
    ui.MouseClick({650, 175});
    EXPECT_EQ(ui.clicks, "On;");
}

// A button may name an image on another object as its target, and the tint must follow that
// choice, not the button's own place.
TEST(InterfaceDraw, DimmedButtonTintsAnImageItTargetsElsewhere) {
    DrawnUi ui;
    Button& button = ui.MakeButton("Button", {100, 100}, {300, 150});
    SceneObject& icon = ui.Panel("Icon", {600, 100}, {100, 100});
    button.targetImage = Ref<Image>(icon.Get<Image>());
    button.interactable = false;
    ui.Frames(1);
    EXPECT_EQ(ui.Draw().FirstOf(icon, DrawKind::Image)->color, Colors::White * button.disabledTint);
}

// Compares the drawn item, the laid-out rectangle and the tap test for each control. Half-size
// screen, scaled panel and nested group are combined because a factor missed by one of the three
// would pull them apart.
TEST(InterfaceDraw, DrawnRectanglesAreTheOnesTapsHit) {
    DrawnUi ui;
    ui.world.GetInput().screenSize = {540, 960}; // half the design size: one unit is half a pixel
    SceneObject& panel = ui.Panel("Panel", {40, 200}, {1000, 800});
    panel.transform.SetLocalScale(glm::vec3(0.8f));
    SceneObject& group = ui.world.Create("Group", &panel);
    Button& lower = ui.MakeButton("Lower", {100, 100}, {400, 200}, &group);
    SceneObject& stretched = ui.world.Create("Stretched", &panel);
    // This button gets its rectangle from its parent through Stretch, while the other has a fixed
    // place and size, so both kinds of layout are checked.
    stretched.Add<UiRect>().Stretch({0.5f, 0.0f}, {1.0f, 0.5f}, {20, 20}, {-20, -20});
    Button& upper = stretched.Add<Image>().Object().Add<Button>();
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    UiEvents& events = ui.world.System<UiEvents>();
    for (SceneObject* object : {&panel, &lower.Object(), &upper.Object()}) {
        const DrawItem* item = list.FirstOf(*object, DrawKind::Image);
        ASSERT_NE(item, nullptr) << object->name;
        EXPECT_EQ(item->rect, UiRect::RectOf(*object).value()) << object->name;
        EXPECT_EQ(events.ControlAt(item->rect.Center()), object) << object->name;
        // One pixel inside the lower corner catches a shift or a wrong size that the centre would
        // hide.
        EXPECT_EQ(events.ControlAt(item->rect.min + glm::vec2(1.0f)), object) << object->name;
    }
    // Children come after their parent in the list, as the tap test ranks them.
    EXPECT_LT(list.FirstOf(panel, DrawKind::Image), list.FirstOf(upper.Object(), DrawKind::Image));
}

// Nineteen characters at size 60 do not fit a box 200 wide, so the text must be scaled down to
// stay within x 100 to 300 and y 100 to 180. The sides allow one unit of slack.
TEST(InterfaceDraw, ShrinksTextThatWouldSpillOutOfItsControl) {
    DrawnUi ui;
    // Needs a loaded font, since the check reads the corners of the glyphs.
    ASSERT_TRUE(ui.atlas.Load(BUZZ_FONT_FILE));
    SceneObject& box = ui.Control("Box", {100, 100}, {200, 80});
    auto& label = box.Add<TextLabel>();
    label.text = "1,234,567,890 honey";
    label.fontSize = 60;
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    // With no vertices the loop below would pass without checking anything.
    ASSERT_FALSE(list.vertices.empty());
    for (const Vertex& v : list.vertices) {
        EXPECT_GE(v.position.x, 99.0f);
        EXPECT_LE(v.position.x, 301.0f);
        EXPECT_GT(v.position.y, 100.0f);
        EXPECT_LT(v.position.y, 180.0f);
    }
}

} // namespace
} // namespace buzz::testing
