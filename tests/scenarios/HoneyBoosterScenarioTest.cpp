// The honey booster played through the game scene: the earning pop-up over the jar shows
// the bonus while the money credited stays the earning, and the drawn honey takes the
// booster's colour and gives it back at the end.
#include "ScenarioFixture.h"

#include "boosters/HoneyColorScript.h"
#include "harness/GameState.h"
#include "platform/WorldTextLabel.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <set>

namespace buzz {

class HoneyBoosterScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed
    }
    /// Plays until a delivery is credited; gives the money it credited and the text of the
    /// pop-up it made.
    std::pair<long long, std::string> NextDelivery() {
        // By object id: a new pop-up may take the memory of one removed meanwhile.
        std::set<uint64_t> before;
        for (WorldTextLabel* label : GetWorld().FindComponents<WorldTextLabel>())
            before.insert(label->Object().Id());
        const long long money = std::stoll(Money());
        EXPECT_TRUE(session->AdvanceUntil([&] { return std::stoll(Money()) != money; }, 30.0));
        std::string popUp;
        for (WorldTextLabel* label : GetWorld().FindComponents<WorldTextLabel>())
            if (!before.count(label->Object().Id()) && label->Object().name == "CoinText")
                popUp = label->text;
        return {std::stoll(Money()) - money, popUp};
    }
    /// Corners of world triangles drawn in exactly `color`.
    int DrawnIn(const Color& color) {
        drawer.Build(GetWorld(), list);
        int corners = 0;
        for (const Vertex& vertex : list.vertices)
            corners += vertex.color == color;
        return corners;
    }
    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
};

TEST_F(HoneyBoosterScenarioTest, TheBonusRaisesThePopUpAndNotTheMoney) {
    struct Case {
        int perHeadEarn, multiplier;
        const char* plainPopUp;
        const char* boostedPopUp;
    };
    // Five percent of the earning's whole hundreds: 150 counts as 100.
    const Case cases[] = {
        {500, 1, "500", "525"}, {150, 1, "150", "155"}, {600, 2, "     1.2K", "     1.26K"}};
    HoneyColorScript& honey = *HoneyColorScript::Instance;
    honey.HoneyColorTimeDelayValue = 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perHeadEarn * c.multiplier);
        Prefs().SetPerHeadEarn(c.perHeadEarn);
        ProcessManager::Instance->PerHeadEarnMultiply = c.multiplier;
        const long long earning = static_cast<long long>(c.perHeadEarn) * c.multiplier;
        auto [plainCredit, plainPopUp] = NextDelivery();
        EXPECT_EQ(plainCredit, earning);
        EXPECT_EQ(plainPopUp, c.plainPopUp);

        honey.HoneyColorChangeWatchAdFunction();
        EXPECT_EQ(GameState::Collect(GetWorld(), 0.0)["boosters"]["honey"]["seconds"], 60.0f);
        auto [boostedCredit, boostedPopUp] = NextDelivery();
        EXPECT_EQ(boostedCredit, earning) << "the bonus is shown, not paid";
        EXPECT_EQ(boostedPopUp, c.boostedPopUp);

        ASSERT_TRUE(session->AdvanceUntil([&] { return !Shown("UI/MainUI/HoneyTimer"); }, 70.0));
        EXPECT_EQ(honey.CalculateValue, 0.0f);
        EXPECT_EQ(NextDelivery().second, c.plainPopUp);
    }
}

TEST_F(HoneyBoosterScenarioTest, TheHoneyIsDrawnInTheBoostersColourUntilItEnds) {
    HoneyColorScript& honey = *HoneyColorScript::Instance;
    const Color usual = honey.FirstHoneyColor.honey, boosted = honey.SecondHoneyColor.honey;
    NextDelivery(); // some honey in the jar
    EXPECT_GT(DrawnIn(usual), 0);
    EXPECT_EQ(DrawnIn(boosted), 0);

    honey.HoneyColorChangeWatchAdFunction();
    session->StepFrames(1);
    EXPECT_GT(DrawnIn(boosted), 0);
    EXPECT_EQ(DrawnIn(usual), 0) << "hives, jars and drops change together";
    EXPECT_TRUE(Shown("UI/MainUI/HoneyTimer"));

    session->Advance(10.5);
    EXPECT_GT(DrawnIn(boosted), 0) << "still running in its eleventh second";
    session->Advance(1.0);
    EXPECT_EQ(DrawnIn(boosted), 0);
    EXPECT_GT(DrawnIn(usual), 0);
    EXPECT_FALSE(Shown("UI/MainUI/HoneyTimer"));
}

} // namespace buzz
