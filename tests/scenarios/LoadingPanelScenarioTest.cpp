// The game scene's loading panel covers the scene from the first frame drawn after each
// load, whichever way the game got there, with its bar where the loading screen left it.
#include "ScenarioFixture.h"

#include "platform/Image.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"
#include "scenes/PassThroughScene.h"

namespace buzz {

namespace {

bool Within(const SceneObject* object, const SceneObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

} // namespace

TEST_F(ScenarioTest, LoadingPanelCoversTheFirstDrawnFrameOfEveryLoad) {
    Start();
    GlyphAtlas atlas;
    SceneDrawer drawer(atlas);
    DrawList list;
    const auto firstFrameAfter = [&](const char* load, const std::function<void()>& begin) {
        SCOPED_TRACE(load);
        begin();
        // The frame that builds the scene is the first one a front-end draws.
        ASSERT_TRUE(session->AdvanceUntil([&] { return Scene() == GamePlayScene::Name; }, 10.0));
        drawer.Build(GetWorld(), list);
        SceneObject* panel = At("UI/GameLoadingPanel");
        ASSERT_TRUE(panel);
        const DrawItem* cover = list.FirstOf(*panel, DrawKind::Image);
        ASSERT_TRUE(cover) << "the scene is drawn without its loading panel";
        // Nothing but the panel itself is drawn over it.
        for (const DrawItem* item = cover; item != list.items.data() + list.items.size(); ++item)
            EXPECT_TRUE(Within(item->source, *panel)) << item->text;
        const DrawItem* bar = list.FirstOf(*At("UI/GameLoadingPanel/LoadingBarBG/Image"), DrawKind::Image);
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->fill, 0.5f);
        ASSERT_TRUE(EnterGame());
    };
    firstFrameAfter("the start", [] {});
    firstFrameAfter("a pass through", [&] {
        GetWorld().LoadScene(PassThroughScene::Name);
        session->StepFrames(1);
    });
    firstFrameAfter("a restart", [&] { ASSERT_TRUE(session->Restart()); });
}

} // namespace buzz
