// Rectangles and canvases keep what they worked out between changes. After every kind of
// change, an interface read once before gives what the same interface built with the
// change already made gives on its first read, to the bit.
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::UiWorld;

// A canvas with a panel, a control inside it, a plain group inside the panel with two
// controls, a backdrop and a bar at the top.
struct Interface {
    // Declared first because the references below are made from it, in order; parents come before
    // their children for the same reason.
    UiWorld ui;
    UiRect& panel = ui.world.Create("Panel", &ui.canvasObject).Add<UiRect>();
    UiRect& inner = ui.world.Create("Inner", &panel.Object()).Add<UiRect>();
    // The group gets no UiRect, so First and Second have a parent without a rectangle between them
    // and the panel.
    SceneObject& group = ui.world.Create("Group", &panel.Object());
    UiRect& first = ui.world.Create("First", &group).Add<UiRect>();
    UiRect& second = ui.world.Create("Second", &group).Add<UiRect>();
    UiRect& backdrop = ui.world.Create("Backdrop", &ui.canvasObject).Add<UiRect>();
    UiRect& bar = ui.world.Create("Bar", &ui.canvasObject).Add<UiRect>();

    Interface() {
        // This replaces the 1080 x 1920 set by UiWorld's constructor. Both sides shrink to two
        // thirds, a ratio a float cannot hold exactly, so a different order of arithmetic can show
        // in the last bits.
        ui.world.GetInput().screenSize = {720, 1280};
        panel.Place({0.5f, 0.4f}, {10, -20}, {600, 500});
        inner.Stretch({0.1f, 0.1f}, {0.6f, 0.9f}, {4, 4}, {-4, -4});
        first.SetPivot({0, 1});
        first.Place({0, 1}, {12, -12}, {150, 90});
        second.Place({1, 0}, {-30, 30}, {80, 80});
        backdrop.Stretch({0, 0}, {1, 1});
        backdrop.Object().Add<Image>();
        bar.SetPivot({0.5f, 1.0f});
        // Both anchors sit on the top edge, and the offsets -150 and 0 make a strip 150 units
        // high.
        bar.Stretch({0, 1}, {1, 1}, {0, -150}, {0, 0});
    }

    std::vector<const SceneObject*> Objects() const {
        // The order is fixed, so the same index means the same object in two interfaces.
        return {&ui.canvasObject, &panel.Object(),  &inner.Object(),    &group,
                &first.Object(),  &second.Object(), &backdrop.Object(), &bar.Object()};
    }
};

bool SameBits(float a, float b) {
    // Comparing bytes tells -0 from 0, which == does not, and lets a NaN match an identical one.
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

void ExpectSameBits(const glm::vec2& kept, const glm::vec2& fresh, const std::string& what) {
    EXPECT_TRUE(SameBits(kept.x, fresh.x) && SameBits(kept.y, fresh.y))
        << what << ": kept (" << kept.x << ", " << kept.y << ") fresh (" << fresh.x << ", " << fresh.y << ")";
}

// Every rectangle and extent of one interface against the other's, object by object.
void ExpectSameLayout(const Interface& kept, const Interface& fresh) {
    const auto keptObjects = kept.Objects();
    const auto freshObjects = fresh.Objects();
    for (std::size_t i = 0; i < keptObjects.size(); ++i) {
        const std::string name = keptObjects[i]->name;
        const std::optional<ScreenRect> keptRect = UiRect::RectOf(*keptObjects[i]);
        const std::optional<ScreenRect> freshRect = UiRect::RectOf(*freshObjects[i]);
        // A rectangle may be absent, and both sides must agree on that before either is
        // dereferenced. ASSERT leaves only this function, so the caller goes on to its next step.
        ASSERT_EQ(keptRect.has_value(), freshRect.has_value()) << name;
        if (keptRect) {
            ExpectSameBits(keptRect->min, freshRect->min, name + " min");
            ExpectSameBits(keptRect->max, freshRect->max, name + " max");
        }
        const auto keptExtent = UiRect::ExtentOf(*keptObjects[i]);
        const auto freshExtent = UiRect::ExtentOf(*freshObjects[i]);
        ASSERT_EQ(keptExtent.has_value(), freshExtent.has_value()) << name;
        if (keptExtent) {
            ExpectSameBits(keptExtent->size, freshExtent->size, name + " size");
            ExpectSameBits(keptExtent->pixelsPerUnit, freshExtent->pixelsPerUnit, name + " pixels per unit");
        }
    }
    EXPECT_TRUE(SameBits(kept.ui.canvas.ScaleFactor(), fresh.ui.canvas.ScaleFactor()));
}

void ReadAll(const Interface& layout) {
    // The results are dropped; the reads are made for what they leave kept. One Reader serves the
    // whole pass, and RectOf is asked both with and without it.
    UiRect::Reader reader;
    for (const SceneObject* object : layout.Objects()) {
        (void)UiRect::RectOf(*object);
        (void)UiRect::ExtentOf(*object);
        (void)reader.RectOf(*object);
    }
}

struct Change {
    const char* what;
    // Run on two interfaces per row, so it may depend on nothing but the one it is given.
    std::function<void(Interface&)> make;
};

TEST(UiLayoutKeptTest, EveryChangeIsSeenByTheNextReadAsAFreshLayoutSeesIt) {
    const std::vector<Change> changes = {
        {"a parent's lower anchor",
         [](Interface& i) {
             i.panel.SetAnchorMin({0.2f, 0.3f});
         }},
        {"a parent's upper anchor",
         [](Interface& i) {
             i.panel.SetAnchorMax({0.9f, 0.7f});
         }},
        {"a parent's pivot",
         [](Interface& i) {
             i.panel.SetPivot({0.0f, 0.25f});
         }},
        {"a parent's place",
         [](Interface& i) {
             i.panel.SetAnchoredPosition({-40, 75});
         }},
        {"a parent's size",
         [](Interface& i) {
             i.panel.SetSizeDelta({300, 800});
         }},
        {"a control's place to -0",
         [](Interface& i) {
             // -0 equals 0 under ==, so a setter comparing that way could drop this write and
             // leave a result with the other sign.
             i.bar.SetAnchoredPosition({-0.0f, 0.0f});
         }},
        {"a control placed again",
         [](Interface& i) {
             i.second.Place({0.5f, 0.5f}, {1, 2}, {3, 4});
         }},
        {"a control stretched again",
         [](Interface& i) {
             i.inner.Stretch({0, 0}, {1, 0.5f}, {8, 0}, {-8, 0});
         }},
        {"a parent's scale",
         [](Interface& i) {
             // Only the panel is written, but Inner, Group, First and Second lie below it and are
             // compared as well.
             i.panel.Object().transform.SetLocalScale({0.5f, 1.5f, 1.0f});
         }},
        {"a control's scale",
         [](Interface& i) {
             i.first.Object().transform.SetLocalScale({2, 2, 1});
         }},
        {"a backdrop's scale",
         [](Interface& i) {
             i.backdrop.Object().transform.SetLocalScale({0.9f, 0.9f, 1});
         }},
        {"a control to another parent",
         [](Interface& i) { i.inner.Object().SetParent(&i.bar.Object(), false); }},
        {"a group to another parent", [](Interface& i) { i.group.SetParent(&i.bar.Object(), false); }},
        {"a rectangle on the group",
         [](Interface& i) {
             // First and Second are not written here, yet gain a nearer parent rectangle and have
             // to be laid out against it.
             i.group.Add<UiRect>().Place({0.5f, 0.5f}, {}, {50, 60});
         }},
        {"a canvas's design size",
         [](Interface& i) {
             i.ui.canvas.SetReferenceResolution({800, 600});
         }},
        {"a canvas's match", [](Interface& i) { i.ui.canvas.SetMatchWidthOrHeight(1.0f); }},
        {"a canvas fitting inside", [](Interface& i) { i.ui.canvas.SetFitInside(true); }},
        {"the screen's size",
         [](Interface& i) {
             // The screen size is a plain field, so no setter can announce the change; the next
             // read has to find it out.
             i.ui.world.GetInput().screenSize = {1280, 720};
         }},
        {"the safe area",
         [](Interface& i) {
             i.ui.world.GetInput().safeArea = {10, 20, 44, 34};
         }},
        {"a safe area of -0", [](Interface& i) { i.ui.world.GetInput().safeArea.left = -0.0f; }},
        {"a frame stepped", [](Interface& i) { i.ui.Frames(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Interface kept;
        // Without this read the kept interface would be worked out for the first time after the
        // change and could not be out of date.
        ReadAll(kept);
        change.make(kept);
        Interface fresh;
        // The change is made before the test reads anything of fresh, so its first reads happen
        // inside ExpectSameLayout.
        change.make(fresh);
        ExpectSameLayout(kept, fresh);
        // And kept once more, read a second time.
        ExpectSameLayout(kept, fresh);
    }
}

// A change in one world is seen in its own interface however many other worlds read
// theirs in between.
TEST(UiLayoutKeptTest, AChangeIsSeenAfterAnotherWorldReadsItsLayout) {
    Interface kept;
    Interface other;
    ReadAll(kept);
    kept.panel.SetSizeDelta({250, 250});
    // Another world is read between the change and the next read of kept. If the worlds shared one
    // mark that something changed, it could be used up here, leaving kept with its old size.
    ReadAll(other);
    Interface fresh;
    fresh.panel.SetSizeDelta({250, 250});
    ExpectSameLayout(kept, fresh);
}

} // namespace
} // namespace buzz
