// A headless session lays the game out on the screen it was made with, and keeps that
// screen across a restart.
#include "harness/GameSession.h"
#include "harness/ObjectPath.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(SessionScreen, EveryApplicationOfASessionLaysOutOnItsScreen) {
    // Two tall screens of different proportions and one wide one, so a layout fixed to a single
    // shape would fail.
    for (const glm::ivec2 size : {glm::ivec2(360, 640), glm::ivec2(390, 844), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.memoryStorage = true;
        settings.screenSize = size;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        // The settings are moved away here, so the checks below compare against the loop's own
        // size.
        GameSession session(std::move(settings));
        ASSERT_TRUE(session.Started());
        // The first run checks the application the session started with, the second the one made
        // by Restart.
        for (int run = 0; run < 2; ++run) {
            session.Advance(8.0);
            EXPECT_EQ(session.GetWorld().GetInput().screenSize, size);
            // Looked up again in each run, as a restart replaces the objects.
            SceneObject* canvas = ObjectPath::Resolve(session.GetWorld(), "UI");
            ASSERT_NE(canvas, nullptr);
            // A canvas without a rectangle becomes an empty one and fails the size checks instead
            // of crashing.
            const ScreenRect whole = UiRect::RectOf(*canvas).value_or(ScreenRect{});
            EXPECT_NEAR(whole.Size().x, size.x, 0.01f) << "run " << run;
            EXPECT_NEAR(whole.Size().y, size.y, 0.01f) << "run " << run;
            ASSERT_TRUE(session.Restart());
        }
    }
}

} // namespace
} // namespace buzz
