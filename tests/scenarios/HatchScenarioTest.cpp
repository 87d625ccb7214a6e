// Hired bees come from the queens' eggs: each egg drops from its queen and hatches.
#include "ScenarioFixture.h"

#include "platform/Body.h"
#include "progression/CurrencyManager.h"

namespace buzz {

TEST_F(ScenarioTest, EveryEggFallsFromRestAtItsQueen) {
    Start([](GameContent& content) { content.modes[0].hiveCount = 12; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // past the loading panel and the start sequence
    CurrencyManager::Instance->AddMoney("100000000");
    ProcessManager& manager = *ProcessManager::Instance;
    // Each shown plant or flower feeds two bees: one flower more makes room for five.
    EXPECT_EQ(Tap("UI/MainUI/UpgradePanel/Flower/BuyButton"), "UI/MainUI/UpgradePanel/Flower/BuyButton");

    // Hires alternate sides, so the third and fourth reuse the eggs of the first two.
    std::vector<float> falls;
    for (const char* side : {"right", "left", "right", "left"}) {
        const bool right = std::string(side) == "right";
        SceneObject& egg = *(right ? manager.RightQueenEge : manager.LeftQueenEge);
        const glm::vec3 queen = (right ? manager.RightQueenBee : manager.LeftQueenBee)->transform.Position();
        EXPECT_EQ(Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton"), "UI/MainUI/UpgradePanel/Hiring/BuyButton");
        ASSERT_TRUE(egg.ActiveSelf()) << side;
        const float startY = egg.transform.Position().y;
        EXPECT_NEAR(startY, queen.y, 0.01f) << side << ": dropped from its queen";
        session->Advance(1.0);
        falls.push_back(startY - egg.transform.Position().y);
        session->Advance(1.0); // hatched, the egg hidden again
        ASSERT_FALSE(egg.ActiveSelf()) << side;
    }
    const float fromRest = 0.5f * 9.81f * 1.0f * 1.0f;
    for (size_t hire = 0; hire < falls.size(); ++hire)
        EXPECT_NEAR(falls[hire], fromRest, 0.2f) << "hire " << hire + 1;
}

} // namespace buzz
