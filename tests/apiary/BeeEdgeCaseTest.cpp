// Worker bee edge cases: the stay time follows the base speed (2 s when it is 0, and a
// bee at speed 0 never leaves the flower), and a side without center or back-center
// points skips that stretch of the trip instead of stalling.
#include "ApiaryFixture.h"

#include <string>
#include <vector>

namespace buzz::testing {
namespace {

struct StayCase {
    float baseSpeed;
    double stay;
};

class BeeStayTest : public ApiaryTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(BeeStayTest, RestAtTheFlowerLastsTheStayTimeOfTheBaseSpeed) {
    const StayCase c = GetParam();
    Prefs().SetSpeedLevel(c.baseSpeed);
    Build();
    // The flower stands where the bee hatches, so even a bee that cannot fly arrives.
    flowers[0]->transform.SetPosition(manager->LeftInstantiatePoint->transform.Position());
    ASSERT_TRUE(StepUntil([&] { return !manager->TempBeeStore.empty(); }, 1.0));
    BeeController* bee = Bees().at(0);
    ASSERT_EQ(manager->CurrentSpeed, c.baseSpeed);
    ASSERT_TRUE(StepUntil([&] { return bee->isStay; }, 1.0));
    EXPECT_EQ(bee->BeeSettingTimeDelay, static_cast<float>(c.stay));
    const double arrived = world.Time();
    ASSERT_TRUE(StepUntil([&] { return !bee->isStay; }, c.stay + 1.0));
    EXPECT_NEAR(world.Time() - arrived, c.stay, 1.5 * Step);

    // Off to the center point: at speed 0 the bee stays on the flower.
    ASSERT_EQ(bee->CurTarget, "C");
    const glm::vec3 flower = flowers[0]->transform.Position();
    Seconds(3.0);
    if (c.baseSpeed == 0.0f) {
        EXPECT_EQ(bee->GetTransform().Position(), flower);
        EXPECT_EQ(bee->target.Get(), manager->LCenterArr[0].Get());
        EXPECT_EQ(bee->BeeSettingTimeDelay, 2.0f);
    } else {
        EXPECT_GT(glm::distance(bee->GetTransform().Position(), flower), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BaseSpeeds, BeeStayTest,
                         ::testing::Values(StayCase{0.0f, 2.0}, StayCase{0.1f, 1.0}, StayCase{1.0f, 1.0}));

struct StretchCase {
    const char* name;
    bool noCenters, noBackCenters;
    std::vector<std::string> goals; ///< the bee's goals over one trip, in order
};

class BeeStretchTest : public ApiaryTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(BeeStretchTest, EmptyPointListsSkipTheirStretch) {
    const StretchCase& c = GetParam();
    Build();
    if (c.noCenters) manager->LCenterArr.clear();
    if (c.noBackCenters) manager->LBackCenterArr.clear();
    ASSERT_TRUE(StepUntil([&] { return !manager->TempBeeStore.empty(); }, 1.0));
    BeeController* bee = Bees().at(0);
    ASSERT_EQ(bee->BeeSide, "left");

    auto nameOf = [&](const SceneObject* goal) -> std::string {
        if (!goal) return "none";
        if (goal == flowers[0]) return "flower";
        if (goal == hivePoints[0]) return "hive0";
        if (goal == hivePoints[1]) return "hive1";
        return goal->name;
    };
    std::vector<std::string> goals{nameOf(bee->target.Get())};
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string now = nameOf(bee->target.Get());
            if (now != goals.back()) goals.push_back(now);
            return goals.size() >= c.goals.size();
        },
        30.0));
    EXPECT_EQ(goals, c.goals);
    EXPECT_TRUE(hivePoints[0]->Get<HiveMechanism>()->isCreated);
    EXPECT_TRUE(hiveObjects[0]->ActiveSelf());
    // The trip goes on: the bee gets back to its flower and rests there.
    EXPECT_TRUE(StepUntil(
        [&] {
            return bee->isStay &&
                   glm::distance(bee->GetTransform().Position(), flowers[0]->transform.Position()) <= 0.1f;
        },
        15.0));
}

INSTANTIATE_TEST_SUITE_P(
    PointLists, BeeStretchTest,
    ::testing::Values(StretchCase{"Both", false, false, {"flower", "LCenter", "hive0", "LBack", "flower"}},
                      StretchCase{"NoCenters", true, false, {"flower", "hive0", "LBack", "flower"}},
                      StretchCase{"NoBackCenters", false, true, {"flower", "LCenter", "hive0", "flower"}},
                      StretchCase{"Neither", true, true, {"flower", "hive0", "flower"}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace buzz::testing
