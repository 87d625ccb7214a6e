// An interface control that leaves the view and comes back, frame after frame (a blinking
// hint, a pop-up shown again): once the drawing has seen it, its return takes nothing from
// the heap, short text or long, painted afresh or copied from the frame before.
#include "AllocationCount.h"

#include "../platform/UiFixture.h"
#include "platform/TextLabel.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <gtest/gtest.h>

#include <string>

namespace buzz::testing {
namespace {

std::uint64_t AllocationsOfABlinkingLabel(bool keepPaintings, const std::string& text) {
    UiWorld ui;
    GlyphAtlas atlas;
    EXPECT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    SceneDrawer drawer(atlas);
    drawer.keepStillShapes = keepPaintings;
    DrawList list;
    SceneObject& panel = ui.Panel("Panel", {40, 200}, {1000, 300});
    SceneObject& hint = ui.world.Create("Hint", &panel);
    hint.Add<UiRect>().Stretch(glm::vec2(0.0f), glm::vec2(1.0f));
    TextLabel& label = hint.Add<TextLabel>();
    label.text = text;
    label.fontSize = 48;
    std::uint64_t counted = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const std::uint64_t before = AllocationCount();
        hint.SetActive(frame % 2 == 0);
        ui.Frames(1);
        drawer.Build(ui.world, list);
        if (frame >= 200) counted += AllocationCount() - before;
    }
    return counted;
}

TEST(ControlsComingBackAllocation, ALabelShownEveryOtherFrameAllocatesNothingOnceSeen) {
    const std::string longText = "Tap the hive to collect your honey";
    for (const bool keep : {false, true})
        for (const std::string& text : {std::string("Tap"), longText})
            EXPECT_EQ(AllocationsOfABlinkingLabel(keep, text), 0u)
                << (keep ? "copied from the frame before" : "painted afresh") << ", \"" << text << "\"";
}

} // namespace
} // namespace buzz::testing
