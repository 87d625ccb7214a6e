// Controls that paint as they did the frame before are copied from it: the list is the one
// a drawer that paints everything afresh makes, and any change to a control, to what it
// shows or to the screen shows in the very next frame. Two like interfaces play the same
// frames, one drawn by each drawer, so that both see every trigger and press.
#include "DrawnUi.h"
#include "SameDrawList.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Material.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "render/PictureArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace buzz::testing {
namespace {

// A panel holding a button with its caption, a bar filled in part, a dial filled round,
// a picture, a pulsing badge, a shining banner and a list of rows cut at its edges.
struct StillControls : DrawnUi {
    // The struct holds the material as well as the banner's image, so a change can be made through
    // the material alone, with the image itself left untouched.
    std::shared_ptr<Material> shine = std::make_shared<Material>("shine", Color(1, 1, 1, 0.5f));

    explicit StillControls(bool keep) {
        EXPECT_TRUE(atlas.Load(BUZZ_FONT_FILE));
        // This flag is the one difference between two interfaces built here. It is set before the
        // first draw, so no frame is painted under the other setting.
        drawer.keepStillShapes = keep;
        SceneObject& panel = Panel("Panel", {40, 200}, {1000, 1500});
        Button& buy = MakeButton("Buy", {60, 60}, {400, 160}, &panel);
        Caption(buy.Object(), "Caption", "BUY 1.25 K honey", 48);
        Image& bar = *Panel("Bar", {60, 260}, {800, 60}, &panel).Get<Image>();
        bar.fillMethod = FillMethod::Horizontal;
        bar.SetFillAmount(0.5f);
        Image& dial = *Panel("Dial", {60, 360}, {200, 200}, &panel).Get<Image>();
        dial.fillMethod = FillMethod::Radial;
        dial.SetFillAmount(0.3f);
        // The first picture is used here and the second in the change further down, so the list of
        // names needs at least two entries.
        Panel("Picture", {300, 360}, {200, 200}, &panel).Get<Image>()->picture =
            std::string(PictureArt::Names()[0]);
        SceneObject& badge = Panel("Badge", {560, 360}, {160, 160}, &panel);
        badge.Add<Animator>();
        Caption(badge, "Count", "12", 40);
        Panel("Banner", {60, 600}, {800, 120}, &panel).Get<Image>()->material = shine;
        SceneObject& list = Control("List", {60, 760}, {800, 400}, &panel);
        list.Add<ScrollList>();
        for (int row = 0; row < 6; ++row) {
            // Six rows of 120 stacked come to at least 720 in a list 400 high, so the edges have
            // something to cut and a scroll by 90 has room to move.
            SceneObject& line = Panel("Row" + std::to_string(row), {0, 0}, {800, 120}, &list);
            Caption(line, "Text", "Row " + std::to_string(row) + " of the honey list", 36);
        }
    }
    // The label is stretched over its parent and has no size of its own, so a change to the
    // parent's place or size carries over to its caption.
    void Caption(SceneObject& parent, const std::string& name, const std::string& text, float size) {
        SceneObject& object = world.Create(name, &parent);
        UiRect& rect = object.Add<UiRect>();
        rect.Stretch(glm::vec2(0.0f), glm::vec2(1.0f));
        TextLabel& label = object.Add<TextLabel>();
        label.text = text;
        label.fontSize = size;
        label.color = Colors::White;
    }
    // The path is relative to the panel and must name an existing object, because the result of
    // Find is dereferenced at once.
    SceneObject& At(const std::string& path) { return *world.Find("Canvas/Panel/" + path); }
};

// The twins' lists, each item's object taken by its path, as the twins' objects differ.
::testing::AssertionResult SameFrame(const DrawList& kept, const DrawList& drawn) {
    DrawList sameObjects = drawn;
    // The shorter length bounds the walk, so lists of unequal length stay in range. A pair whose
    // paths differ keeps the other twin's pointer and so cannot pass for the same object.
    for (std::size_t i = 0; i < std::min(kept.items.size(), drawn.items.size()); ++i)
        if (kept.items[i].source->Path() == drawn.items[i].source->Path())
            sameObjects.items[i].source = kept.items[i].source;
    return SameDrawList(kept, sameObjects);
}

struct Twins {
    StillControls keeping{true}, fresh{false};
    DrawList before;
    /// One frame of both; `change` comes before the world's step.
    void Frame(const std::function<void(StillControls&)>& change = {}) {
        // The copy has to be taken before the loop, since Draw refills the list with the new
        // frame.
        before = keeping.list;
        for (StillControls* ui : {&keeping, &fresh}) {
            // The change runs once for each twin and must reach its objects through the argument.
            // One that captured objects of a single interface would alter that twin twice and the
            // other not at all.
            if (change) change(*ui);
            // Stepping after the change lets input, layout and animation answer it within this
            // same frame, so the drawing that follows must already show it.
            ui->Frames(1);
            ui->Draw();
        }
    }
};

struct Change {
    const char* what;
    // Run on both twins, so it has to have the same effect each time it is called.
    std::function<void(StillControls&)> make;
};

TEST(StillControls, AChangeToAControlOrTheScreenShowsInTheNextFrame) {
    const Change changes[] = {
        {"a caption's text",
         [](StillControls& ui) { ui.At("Buy/Caption").Get<TextLabel>()->text = "BUY 2 K"; }},
        {"a caption's colour",
         [](StillControls& ui) {
             ui.At("Badge/Count").Get<TextLabel>()->color = Color(0.2f, 0.1f, 0.0f, 1.0f);
         }},
        {"an image's colour",
         [](StillControls& ui) { ui.At("Bar").Get<Image>()->color = Color(0.9f, 0.6f, 0.1f, 1.0f); }},
        {"a control moved",
         [](StillControls& ui) {
             UiRect& rect = *ui.At("Buy").Get<UiRect>();
             rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(10.0f, 0.0f));
         }},
        {"a control resized",
         [](StillControls& ui) {
             UiRect& rect = *ui.At("Picture").Get<UiRect>();
             rect.SetSizeDelta(rect.SizeDelta() + glm::vec2(0.0f, 30.0f));
         }},
        {"its parent scaled",
         [](StillControls& ui) { ui.world.Find("Canvas/Panel")->transform.SetLocalScale(glm::vec3(0.9f)); }},
        {"turned",
         [](StillControls& ui) {
             ui.At("Dial").transform.SetLocalRotation(glm::quat(glm::vec3(0, 0, 0.4f)));
         }},
        {"a bar filled", [](StillControls& ui) { ui.At("Bar").Get<Image>()->SetFillAmount(0.75f); }},
        {"a dial filled", [](StillControls& ui) { ui.At("Dial").Get<Image>()->SetFillAmount(0.8f); }},
        {"another picture",
         [](StillControls& ui) {
             ui.At("Picture").Get<Image>()->picture = std::string(PictureArt::Names()[1]);
         }},
        {"a button dimmed", [](StillControls& ui) { ui.At("Buy").Get<Button>()->interactable = false; }},
        {"a button held down",
         [](StillControls& ui) {
             // The point is the middle of the Buy button: the panel's (40, 200), plus the button's
             // (60, 60), plus half of its 400 by 160, gives (300, 340). It must follow if either
             // is moved. Nothing releases the mouse, so the button stays held through the frames
             // after.
             ui.MouseDown({300, 340});
         }},
        {"a badge pulsing",
         [](StillControls& ui) { ui.At("Badge").Get<Animator>()->SetBool(AnimatorFlag::Pulse, true); }},
        {"a badge shaken",
         [](StillControls& ui) { ui.At("Badge").Get<Animator>()->SetTrigger(AnimatorFlag::Animate); }},
        {"the shine slid",
         [](StillControls& ui) {
             // Only the shared material is altered, so the drawer has to notice what the banner's
             // image points to and not just the image's own fields.
             ui.shine->SetTextureOffset(Material::MainTextureId, {0.3f, 0.0f});
         }},
        {"a list scrolled", [](StillControls& ui) { ui.At("List").Get<ScrollList>()->ScrollBy(90.0f); }},
        {"a control hidden", [](StillControls& ui) { ui.At("Picture").SetActive(false); }},
        {"text drawn larger", [](StillControls& ui) { ui.canvas.SetTextScale(1.3f); }},
        {"corners rounder", [](StillControls& ui) { ui.drawer.Interface().cornerRadius = 40.0f; }},
        {"the screen resized",
         [](StillControls& ui) {
             ui.world.GetInput().screenSize = {720, 1280};
         }},
    };
    for (const Change& change : changes) {
        // Each change gets a new pair, so that a hidden control or a resized screen does not carry
        // over into the next row of the table.
        Twins twins;
        for (int i = 0; i < 4; ++i) {
            twins.Frame();
            ASSERT_TRUE(SameFrame(twins.keeping.list, twins.fresh.list))
                << "still frame " << i << " before " << change.what;
        }
        // Equal lists alone would also come from a drawer that keeps nothing, so the count shows
        // that paintings really were being reused before the change.
        EXPECT_GE(twins.keeping.drawer.Interface().KeptPaintings(), 10u) << "the still controls are kept";
        twins.Frame(change.make);
        EXPECT_TRUE(SameFrame(twins.keeping.list, twins.fresh.list)) << change.what;
        // Both lists come from the keeping twin, so their objects are the same and need no
        // matching by path. Without this check a change with no visible effect would pass
        // unnoticed.
        EXPECT_FALSE(SameDrawList(twins.keeping.list, twins.before)) << change.what << " shows";
        // Pulses and shakes run on past the frame that starts them, so the twins are compared for
        // a further 30 frames, in which controls may go between moving and still.
        for (int i = 0; i < 30; ++i) {
            twins.Frame();
            ASSERT_TRUE(SameFrame(twins.keeping.list, twins.fresh.list))
                << "frame " << i << " after " << change.what;
        }
    }
}

} // namespace
} // namespace buzz::testing
