// A shine sweeping across an image: the image's material slides a band of its colour
// across it by the main texture's offset, always inside the image.
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/UiFixture.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <gtest/gtest.h>

#include <memory>

namespace buzz::testing {
namespace {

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
    const ScreenRect once = ui.ShineAt(0.25f)->rect;
    EXPECT_EQ(ui.ShineAt(1.25f)->rect, once);
    EXPECT_EQ(ui.ShineAt(0.0f), nullptr);
}

TEST(InterfaceShine, AnImageWithoutAMaterialHasNoShine) {
    ShinyButton ui;
    ui.button.Get<Image>()->material = nullptr;
    EXPECT_EQ(ui.ShineAt(0.5f), nullptr);
}

} // namespace
} // namespace buzz::testing
