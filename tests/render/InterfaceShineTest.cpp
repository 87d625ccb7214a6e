// A shine sweeping across an image: the image's material slides a band of its colour
// across it by the main texture's offset, always inside the image.
#include "platform/ArtNames.h"
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/UiFixture.h"
#include "presentation/UIAnimation.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace buzz::testing {
namespace {

// Drives a shining button through frames and checks where the band is drawn. ShineAt sets the
// material's offset, runs one frame so the scene takes it up, builds the draw list again and hands
// back the shine item, or null when no band shows. The item belongs to the list, which the next
// call rebuilds, so the tests copy what they need from it first. The image spans x 100 to 500, the
// range that the position checks rest on.
struct ShinyButton : UiWorld {
    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
    SceneObject& button = MakeButton("Buy", {100, 100}, {400, 100}).Object();
    std::shared_ptr<Material> shine = std::make_shared<Material>("Shine", Color(1, 1, 1, 0.4f));

    ShinyButton() { button.Get<Image>()->material = shine; }
    const DrawItem* ShineAt(float offset) {
        shine->SetTextureOffset(MaterialProperty::MainTexture, {offset, 0.0f});
        Frames(1);
        drawer.Build(world, list);
        return list.FirstOf(button, DrawKind::Shine);
    }
};

TEST(InterfaceShine, TheTextureOffsetSlidesTheBandAcrossTheImage) {
    ShinyButton ui;
    // Zero lies left of the image's edge at 100, so the first band passes the rising check too.
    float previous = 0.0f;
    for (float offset : {0.2f, 0.5f, 0.8f}) {
        const DrawItem* item = ui.ShineAt(offset);
        ASSERT_NE(item, nullptr) << offset;
        EXPECT_EQ(item->color, Color(1, 1, 1, 0.4f));
        EXPECT_GE(item->rect.min.x, 100.0f - 1e-3f) << offset;
        EXPECT_LE(item->rect.max.x, 500.0f + 1e-3f) << offset;
        EXPECT_GT(item->rect.Center().x, previous) << offset;
        previous = item->rect.Center().x;
    }
}

TEST(InterfaceShine, TheBandWrapsAndIsOutOfSightAtTheEnds) {
    ShinyButton ui;
    // The rectangle is copied because the second ShineAt call builds the list again. Offsets 0.25
    // and 1.25 are exact in binary, so the two rectangles can be compared without a tolerance.
    const ScreenRect once = ui.ShineAt(0.25f)->rect;
    EXPECT_EQ(ui.ShineAt(1.25f)->rect, once);
    EXPECT_EQ(ui.ShineAt(0.0f), nullptr);
}

TEST(InterfaceShine, AnImageWithoutAMaterialHasNoShine) {
    ShinyButton ui;
    ui.button.Get<Image>()->material = nullptr;
    EXPECT_EQ(ui.ShineAt(0.5f), nullptr);
}

TEST(InterfaceShine, AClampedBandCrossesOnceAsTheOffsetFallsAndIsOutOfSightBeyond) {
    ShinyButton ui;
    ui.shine->wrap = TextureWrap::Clamp;
    // With a wrapping texture -1.5 and 1.5 would both come round to 0.5, where a band shows;
    // clamped, they stay beyond the ends.
    for (float offset : {0.7f, 0.8f, -0.7f, -0.71f, -1.5f, 1.5f})
        EXPECT_EQ(ui.ShineAt(offset), nullptr) << offset;
    float previous = 0.0f;
    for (float offset : {0.6f, 0.3f, 0.0f, -0.3f, -0.6f}) {
        const DrawItem* item = ui.ShineAt(offset);
        ASSERT_NE(item, nullptr) << offset;
        EXPECT_GT(item->rect.Center().x, previous) << offset;
        EXPECT_GE(item->rect.min.x, 100.0f - 1e-3f) << offset;
        EXPECT_LE(item->rect.max.x, 500.0f + 1e-3f) << offset;
        previous = item->rect.Center().x;
    }
    EXPECT_NEAR(ui.ShineAt(0.0f)->rect.Center().x, 300.0f, 1.0f);
}

// The shine as the game sets it up on a button: a clear image over the button whose
// clamped material the sweep slides.
TEST(InterfaceShine, ASweepMovesTheDrawnBandAcrossTheButtonAndThenItRests) {
    ShinyButton ui;
    // The button's own image gives up its material, leaving the effect image as the one that draws
    // the shine.
    ui.button.Get<Image>()->material = nullptr;
    SceneObject& effect = ui.Panel("Shine", {0, 0}, {400, 100}, &ui.button);
    Image& clear = *effect.Get<Image>();
    clear.picture = Picture::Shine;
    clear.raycastTarget = false;
    clear.material = ui.shine;
    ui.shine->wrap = TextureWrap::Clamp;
    ui.shine->SetTextureOffset(Material::MainTexture, {0.7f, 0.0f}); // where a sweep starts
    UIAnimation& animation = ui.button.Add<UIAnimation>();
    animation.EffectImage = &effect;
    animation.material = ui.shine;
    animation.button = ui.button.Get<Button>();

    std::vector<float> centres;
    int framesWithoutBand = 0;
    // Each frame adds to one of the two counts, so they total 60: the checks below need the band
    // in 30 to 44 frames.
    for (int frame = 0; frame < 60; ++frame) {
        ui.Frames(1);
        ui.drawer.Build(ui.world, ui.list);
        if (const DrawItem* band = ui.list.FirstOf(effect, DrawKind::Shine))
            centres.push_back(band->rect.Center().x);
        else
            ++framesWithoutBand;
    }
    ASSERT_GE(centres.size(), 30u);
    // A second sweep drawn within the 60 frames would jump back to the left and fail here.
    for (size_t i = 1; i < centres.size(); ++i)
        EXPECT_GE(centres[i], centres[i - 1]) << i;
    EXPECT_LT(centres.front(), 160.0f);
    EXPECT_GT(centres.back(), 440.0f);
    EXPECT_GT(framesWithoutBand, 15) << "at rest between sweeps the band is out of sight";
    // Taps go through the shine to the button.
    ui.MouseClick({300, 150});
    EXPECT_EQ(ui.clicks, "Buy;");
}

} // namespace
} // namespace buzz::testing
