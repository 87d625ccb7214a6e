// The worker bees' circuit and the spawning in a small apiary: first trips, deliveries,
// hires and their eggs, hives built in advance.
#include "ApiaryFixture.h"

namespace buzz::testing {
namespace {

// Follows one bee from its spawn through two trips. The waits run in sequence on one world, and a
// wait ends in the state the next checks start from, so the stages cannot change places. Money
// stays at 300 until a drop reaches the jar.
TEST_F(ApiaryTest, FirstBeeFliesStraightToAFlowerBuildsItsFirstHiveThenDelivers) {
    Build();
    ASSERT_TRUE(StepUntil([&] { return !manager->TempBeeStore.empty(); }, 1.0));
    BeeController* bee = Bees().at(0);
    EXPECT_EQ(bee->BeeSide, "left");
    EXPECT_EQ(bee->CurTarget, "F");
    EXPECT_EQ(bee->target.Get(), flowers[0]);

    // First leg: straight, the follower never runs.
    bool routeUsed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Returns before the route flags are read, so the step on which the bee has already
            // arrived is not sampled.
            if (bee->isStay) return true;
            routeUsed = routeUsed || bee->WayPointMovementCheck || bee->pathFollower->IsMoving();
            return false;
        },
        5.0));
    EXPECT_FALSE(routeUsed);
    EXPECT_LE(glm::distance(bee->GetTransform().Position(), flowers[0]->transform.Position()), 0.1f);

    // First hive visit claims and builds hive 0; no drop, no money.
    size_t drops = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sampled on each poll, because a drop leaves the count once the jar has it and a
            // single look at the end could miss it.
            drops = std::max(drops, DropCount());
            // isStay is also true during the flower rest, so the CurTarget test is what singles
            // out the hive rest.
            return bee->CurTarget == "BC" && bee->isStay;
        },
        20.0));
    EXPECT_TRUE(hivePoints[0]->Get<HiveMechanism>()->isCreated);
    EXPECT_TRUE(hiveObjects[0]->ActiveInHierarchy());
    EXPECT_FALSE(hiveObjects[1]->ActiveSelf());
    // A drop falls at the end of a rest, so the world runs on past the arrival before the count is
    // taken again. A drop that came and went between the two samples would still show in the
    // money.
    Seconds(1.5);
    drops = std::max(drops, DropCount());
    EXPECT_EQ(drops, 0u);
    EXPECT_EQ(Money(), "300");

    // Second trip fills hive 0: the drop falls at the end of the rest and reaches the jar.
    ASSERT_TRUE(StepUntil([&] { return DropCount() > 0; }, 30.0));
    EXPECT_FALSE(hivePoints[0]->Get<HiveMechanism>()->isFilled);
    EXPECT_EQ(Money(), "300");
    // Read while the drop is still on its way, so the differences below belong to this one
    // delivery: one point, and 300 + 500 = 800 in money.
    const int expBefore = Prefs().ExpPoint();
    EXPECT_TRUE(StepUntil([&] { return DropCount() == 0; }, 1.1));
    EXPECT_EQ(Money(), "800");
    EXPECT_EQ(Prefs().ExpPoint(), expBefore + 1);
}

TEST_F(ApiaryTest, HiresAlternateSidesAndHatchOneAndAHalfSecondsAfterTheEggFalls) {
    Build();
    // Waits for the initial spawning to finish. A hire made during it adds its bee within the
    // call, as the next test shows, not after the egg's fall.
    ASSERT_TRUE(StepUntil([&] { return !manager->NewBeeInstantiateCheck; }, 1.0));
    ASSERT_EQ(manager->TempBeeStore.size(), 1u);

    struct Hire {
        const char* side;
        SceneObject* egg;
        SceneObject* hatchPoint;
        // Index of the first of the bee's two hives. Hives go out in pairs in spawn order: the
        // first bee holds 0 and 1, so the hires get 2 and 3, then 4 and 5.
        int firstHive;
    };
    const Hire hires[] = {
        {"right", manager->RightQueenEge.Get(), manager->NewBeeRightInstantiatePoint.Get(), 2},
        {"left", manager->LeftQueenEge.Get(), manager->NewBeeLeftInstantiatePoint.Get(), 4}};
    for (const Hire& hire : hires) {
        SCOPED_TRACE(hire.side);
        const size_t before = manager->TempBeeStore.size();
        Prefs().SetBeeCount(static_cast<int>(before) + 1);
        manager->NewBee();
        EXPECT_TRUE(hire.egg->ActiveSelf());
        EXPECT_FALSE(hire.egg->Get<Body>()->isKinematic);
        const float dropHeight = hire.egg->transform.Position().y;
        // At 60 frames a second 1.5 s is 90 frames. Checking after 89 and again after 91 brackets
        // the hatch with one frame to spare on either side.
        Frames(89);
        EXPECT_LT(hire.egg->transform.Position().y, dropHeight);
        EXPECT_EQ(manager->TempBeeStore.size(), before);
        Frames(2);
        ASSERT_EQ(manager->TempBeeStore.size(), before + 1);
        BeeController* bee = Bees().back();
        EXPECT_EQ(manager->Bee.Get(), &bee->Object());
        EXPECT_EQ(bee->BeeSide, hire.side);
        EXPECT_EQ(bee->MyHives[0].Get(), hivePoints[hire.firstHive]);
        EXPECT_EQ(bee->MyHives[1].Get(), hivePoints[hire.firstHive + 1]);
        // The tolerance leaves room for the frame or so the new bee may already have flown.
        EXPECT_LT(glm::distance(bee->GetTransform().Position(), hire.hatchPoint->transform.Position()), 0.2f);
        EXPECT_FALSE(hire.egg->ActiveSelf());
        EXPECT_TRUE(hire.egg->Get<Body>()->isKinematic);
    }
    // Three bees with two hives apiece.
    EXPECT_EQ(manager->HiveIndex, 6);
}

TEST_F(ApiaryTest, HireDuringTheInitialSpawningSpawnsExactlyTheStoredCount) {
    Prefs().SetBeeCount(3);
    Build();
    // Stops at the first of three bees, while the spawning is still under way.
    ASSERT_TRUE(StepUntil([&] { return manager->TempBeeStore.size() == 1; }, 1.0));
    Prefs().SetBeeCount(4);
    manager->NewBee();
    // The hired bee is there as soon as NewBee returns. The spawning then has two more to add to
    // reach the stored 4.
    EXPECT_EQ(manager->TempBeeStore.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return !manager->NewBeeInstantiateCheck; }, 3.0));
    // Gives a surplus bee time to show up before the count is taken.
    Seconds(1.0);
    const auto bees = Bees();
    ASSERT_EQ(bees.size(), 4u);
    for (size_t k = 0; k < bees.size(); ++k) {
        EXPECT_EQ(bees[k]->BeeSide, k % 2 == 0 ? "left" : "right");
        // Bee k starts at hive 2k, so bee 3 starts at hive 6, whether it was spawned or hired.
        EXPECT_EQ(bees[k]->MyHives[0].Get(), hivePoints[2 * k]);
    }
}

TEST_F(ApiaryTest, HivesBuiltInAdvanceAreFilledOnTheFirstTripAndCountAsAllBuilt) {
    // Marks the mode as started before. With the mark unset, the first start builds no hive and
    // sets it, which the next test covers.
    Prefs().SetFirstTimeGameStart(1);
    Prefs().SetBeeCount(4);
    Build();
    Frames(1);
    for (int h = 0; h < HivePointCount; ++h) {
        EXPECT_TRUE(hiveObjects[h]->ActiveSelf()) << h;
        EXPECT_TRUE(hivePoints[h]->Get<HiveMechanism>()->isCreated) << h;
    }
    // The first hive visit of every bee is a filling visit.
    ASSERT_TRUE(StepUntil([&] { return DropCount() > 0; }, 12.0));
    EXPECT_FALSE(manager->AllHivesActiveCheck);
    // Runs to 13.2 s of world time however long the wait for the drop took. The flag must then
    // rise within the next half second, by 13.7 s, although the hives stood from the first frame.
    Seconds(13.2 - world.Time());
    EXPECT_FALSE(manager->AllHivesActiveCheck);
    Seconds(0.5);
    EXPECT_TRUE(manager->AllHivesActiveCheck);
}

TEST_F(ApiaryTest, FirstStartOfAModeBuildsNoHiveAndRemembersIt) {
    Prefs().SetBeeCount(0);
    Build();
    // Goes past 13.7 s, by which time the flag is up when the hives are built.
    Seconds(14.0);
    EXPECT_TRUE(manager->TempBeeStore.empty());
    EXPECT_EQ(Prefs().FirstTimeGameStart(), 1);
    for (SceneObject* hive : hiveObjects)
        EXPECT_FALSE(hive->ActiveSelf());
    EXPECT_FALSE(manager->AllHivesActiveCheck);
}

// Which hive each trip chooses, with the rest clearing the fill mark as it does in play.
TEST(BeeHiveChoice, ClaimsThenAlternatesFilling) {
    struct Case {
        bool prebuilt;
        std::vector<std::string> expected; ///< "c0" claim hive 0, "f1" fill hive 1 ...
    };
    // Starting unbuilt, the bee claims hive 0, fills it, claims hive 1, fills it, and from then on
    // alternates. Starting built, it alternates from the first call.
    const Case cases[] = {{false, {"c0", "f0", "c1", "f1", "f0", "f1", "f0"}},
                          {true, {"f0", "f1", "f0", "f1"}}};
    for (const Case& c : cases) {
        World world;
        SceneObject& beeObject = world.Create("Bee");
        auto& bee = beeObject.Add<BeeController>();
        HiveMechanism* hives[2];
        for (int h = 0; h < 2; ++h) {
            SceneObject& point = world.Create("HivePoint");
            hives[h] = &point.Add<HiveMechanism>();
            hives[h]->isCreated = c.prebuilt;
            bee.MyHives[h] = &point;
        }
        world.FlushCreated();
        for (const std::string& want : c.expected) {
            // Both marks are read before the call because claiming a hive sets its isCreated. Read
            // afterwards, a claim would look like a filling.
            const bool created0 = hives[0]->isCreated;
            const bool created1 = hives[1]->isCreated;
            bee.HiveCreateFillstatus();
            const int chosen = bee.target == bee.MyHives[0] ? 0 : 1;
            const bool claimed = chosen == 0 ? !created0 : !created1;
            EXPECT_EQ((claimed ? "c" : "f") + std::to_string(chosen), want);
            if (!claimed) {
                EXPECT_TRUE(hives[chosen]->isFilled);
            }
            hives[chosen]->isFilled = false;
        }
    }
}

} // namespace
} // namespace buzz::testing

namespace buzz::testing {
namespace {

TEST_F(ApiaryTest, BeeOfASideWithoutFlowersWaitsUntilOneIsShown) {
    Build();
    // Hidden before the first step, so the bee spawns with no flower to be given.
    flowers[0]->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return !manager->TempBeeStore.empty(); }, 1.0));
    BeeController* bee = Bees().at(0);
    EXPECT_FALSE(bee->target);
    const glm::vec3 spawned = bee->GetTransform().Position();
    Seconds(2.0);
    // Exact equality is meant: a bee without a target must not drift at all.
    EXPECT_EQ(bee->GetTransform().Position(), spawned);
    EXPECT_FALSE(bee->isStay);

    flowers[0]->SetActive(true);
    // The test hands the bee no target. The waiting bee has to pick up the flower by itself once
    // the lists are rebuilt.
    manager->RefreshFlowerLists();
    EXPECT_TRUE(StepUntil([&] { return bee->isStay; }, 3.0));
    EXPECT_LE(glm::distance(bee->GetTransform().Position(), flowers[0]->transform.Position()), 0.1f);
}

} // namespace
} // namespace buzz::testing
