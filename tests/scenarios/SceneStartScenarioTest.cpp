// What a game-scene start shows on its very first frame, before any bee has flown.
#include "ScenarioFixture.h"

#include "apiary/BeeController.h"

namespace buzz {

TEST_F(ScenarioTest, BuiltHivesShowAtFullSizeFromTheFirstFrame) {
    Start();
    ASSERT_TRUE(EnterGame());
    // The first start of a mode leaves the building to the bee: both its hives go up.
    ASSERT_TRUE(session->AdvanceUntil(
        [&] {
            BeeController* bee = GetWorld().FindComponent<BeeController>();
            return bee && bee->MyHives[1] && bee->MyHives[1]->Parent()->ActiveSelf();
        },
        120.0));

    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(session->Restart());
        ASSERT_TRUE(EnterGame());
        const auto& points = ProcessManager::Instance->hiveclass[ProcessManager::CurrentMode].HivePoints;
        ASSERT_GE(points.size(), 2u);
        for (size_t h = 0; h < points.size(); ++h) {
            SceneObject* hive = points[h]->Parent();
            const bool built = h < 2;
            EXPECT_EQ(hive->ActiveSelf(), built) << "start " << start << ", hive " << h;
            if (!built) continue;
            EXPECT_EQ(hive->transform.LossyScale(), glm::vec3(1.0f)) << "start " << start << ", hive " << h;
        }
    }
}

} // namespace buzz
