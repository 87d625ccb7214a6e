// The real game drawn with the still shapes kept from frame to frame is, frame for frame
// and vertex for vertex, the game drawn afresh: while bees fly, hives and the jar fill,
// the player buys plants, flowers and bees, and the window changes shape.
#include "ScenarioFixture.h"

#include "progression/CurrencyManager.h"
#include "render/GlyphAtlas.h"
#include "render/SameDrawList.h"
#include "render/SceneDrawer.h"

#include <string>

namespace buzz {

TEST_F(ScenarioTest, KeepingStillShapesDrawsWhatDrawingAfreshDraws) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // the loading panel covers the first 7 s
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    SceneDrawer keeping(atlas), fresh(atlas);
    fresh.keepStillShapes = false;
    DrawList kept, drawn;
    const std::string rows = "UI/MainUI/UpgradePanel/";
    std::size_t mostKept = 0;
    for (int frame = 0; frame < 480; ++frame) {
        if (frame == 60) {
            CurrencyManager::Instance->AddMoney("100000000");
            for (const char* row : {"Plant", "Flower", "Flower", "Hiring"})
                Tap(rows + row + "/BuyButton");
        }
        if (frame == 240) GetWorld().GetInput().screenSize = {390, 844};
        if (frame == 360) GetWorld().GetInput().screenSize = {1280, 720};
        session->StepFrames(1);
        keeping.BuildWorld(GetWorld(), kept);
        fresh.BuildWorld(GetWorld(), drawn);
        ASSERT_TRUE(testing::SameDrawList(kept, drawn)) << "frame " << frame;
        mostKept = std::max(mostKept, keeping.StillShapes().KeptShapes());
    }
    EXPECT_GT(mostKept, 20u) << "the pots, plants, flowers and furniture are kept";
}

} // namespace buzz
