// The apiary played for real: a bee's first trips, the deliveries into the jar and the
// hatching of hired bees.
#include "ScenarioFixture.h"

#include "apiary/BeeController.h"
#include "apiary/FillJarScript.h"
#include "apiary/HoneyDropMover.h"
#include "apiary/ObjectMoveLoopScrip.h"
#include "platform/Material.h"
#include "platform/PathFollower.h"
#include "progression/CurrencyManager.h"

namespace buzz {

namespace {

int Drops(World& world) {
    return static_cast<int>(world.FindAllWithTag("Honey").size());
}

// Null while there is no bee, so that a test can poll it as a wait condition.
BeeController* FirstBee(World& world) {
    auto bees = world.FindComponents<BeeController>();
    return bees.empty() ? nullptr : bees.front();
}

} // namespace

TEST_F(ScenarioTest, FirstTripFliesStraightToAFlowerAndBuildsWithoutADrop) {
    Start();
    ASSERT_TRUE(EnterGame());
    ASSERT_TRUE(session->AdvanceUntil([&] { return FirstBee(GetWorld()) != nullptr; }, 1.0));
    Ref<BeeController> bee(FirstBee(GetWorld()));
    EXPECT_EQ(bee->BeeSide, "left");

    // Straight to the first flower: no route is flown on the very first leg. Arriving
    // plans the next leg at once, so the rest is where the flower leg shows.
    bool routeOnFirstLeg = false;
    Ref<SceneObject> flower;
    ASSERT_TRUE(session->AdvanceUntil(
        [&] {
            // Copied on each poll while the bee is still on its way, because at the stop the
            // target may already be that of the next leg. The last copy is the flower checked
            // below.
            if (bee->CurTarget == "F") flower = bee->target;
            if (!bee->isStay && bee->pathFollower->IsMoving()) routeOnFirstLeg = true;
            return bee->isStay;
        },
        30.0));
    EXPECT_FALSE(routeOnFirstLeg);
    ASSERT_TRUE(flower);
    EXPECT_EQ(flower->tag, "LeftFlowers");
    EXPECT_LE(glm::distance(bee->GetTransform().Position(), flower->transform.Position()), 0.11f);

    // The first hive visit builds hive 0 and leaves no drop.
    ASSERT_TRUE(session->AdvanceUntil([&] { return !bee->isStay; }, 5.0));
    // The wait before this one sees the bee leave the flower. Without it this condition would hold
    // at once, on the flower stop, and the hive would be checked too early.
    ASSERT_TRUE(session->AdvanceUntil([&] { return bee->isStay; }, 30.0));
    EXPECT_EQ(bee->CurTarget, "BC");
    SceneObject* hive0 = bee->MyHives[0]->Parent();
    EXPECT_TRUE(hive0->ActiveSelf());
    session->Advance(3.0);
    EXPECT_EQ(Drops(GetWorld()), 0);
    EXPECT_EQ(Money(), "300");

    // The next filling visit's drop credits exactly the per-head earning and one point.
    const int points = Prefs().ExpPoint();
    // Waits for the first change of the money text, whatever the amount, and then checks the
    // amount exactly: a wrong earning fails the comparison and not the wait. The points were read
    // beforehand for the same delivery.
    ASSERT_TRUE(session->AdvanceUntil([&] { return Money() != "300"; }, 60.0));
    EXPECT_EQ(Money(), std::to_string(300 + Prefs().PerHeadEarn()));
    EXPECT_EQ(Prefs().ExpPoint(), points + 1);
}

TEST_F(ScenarioTest, ThirteenthDeliveryFillsTheJarAndChangesJars) {
    Start();
    ASSERT_TRUE(EnterGame());
    FillJarScript* jar = GetWorld().FindComponent<FillJarScript>();
    ASSERT_NE(jar, nullptr);
    ASSERT_TRUE(session->AdvanceUntil([&] { return Prefs().ExpPoint() == 12; }, 900.0));
    // The two levels fit an even fall of 0.4 per delivery from a fresh jar's 3.0: after twelve,
    // 3.0 - 12 x 0.4 = -1.8. The thirteenth shows 3.0 again, the level of the next jar.
    EXPECT_NEAR(jar->HoneyJarFillValue, -1.8f, 1e-4f);
    EXPECT_TRUE(jar->check);
    ASSERT_TRUE(session->AdvanceUntil([&] { return Prefs().ExpPoint() == 13; }, 120.0));
    EXPECT_FLOAT_EQ(jar->HoneyJarFillValue, 3.0f);
    // The flag is true before the thirteenth delivery, false right after it, and true again once
    // the 2.1 seconds below have passed.
    EXPECT_FALSE(jar->check);
    EXPECT_FLOAT_EQ(jar->HoneyMaterial->GetFloat("_FillAmount"), 3.0f);
    EXPECT_TRUE(jar->objectMoveLoopScript->BlockHoney->ActiveSelf());
    EXPECT_TRUE(jar->FillJarObj->ActiveSelf());
    session->Advance(2.1);
    EXPECT_TRUE(jar->check);
    EXPECT_FALSE(jar->FillJarObj->ActiveSelf())
        << "the full-jar effect hides, so the next full jar shows it again";
}

TEST_F(ScenarioTest, TheDropFlightTimeComesFromTheContent) {
    // The content is changed through the callback given to Start, and the time is then read from a
    // copy of the drop object, as a drop in play would carry it.
    Start([](GameContent& content) { content.jarLine.dropFlightSeconds = 0.3f; });
    ASSERT_TRUE(EnterGame());
    SceneObject& drop = GetWorld().Copy(ProcessManager::Instance->DropObject);
    ASSERT_NE(drop.Get<HoneyDropMover>(), nullptr);
    EXPECT_FLOAT_EQ(drop.Get<HoneyDropMover>()->TravelTime, 0.3f);
}

TEST_F(ScenarioTest, HiresAlternateSidesAndHatchAfterTheEggFalls) {
    Start([](GameContent& content) { content.modes[0].hiveCount = 12; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // past the loading panel and the start sequence
    CurrencyManager::Instance->AddMoney("100000000");
    auto beeSides = [&] {
        std::vector<std::string> sides;
        for (BeeController* bee : GetWorld().FindComponents<BeeController>())
            sides.push_back(bee->BeeSide);
        return sides;
    };
    // The game opens with one bee, which the first trip test finds on the left, so the hires below
    // begin on the right.
    ASSERT_EQ(beeSides().size(), 1u);
    for (const char* side : {"right", "left", "right"}) {
        const size_t before = beeSides().size();
        EXPECT_EQ(Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton"), "UI/MainUI/UpgradePanel/Hiring/BuyButton");
        SceneObject* egg = std::string(side) == "right" ? ProcessManager::Instance->RightQueenEge.Get()
                                                        : ProcessManager::Instance->LeftQueenEge.Get();
        EXPECT_TRUE(egg->ActiveSelf()) << side;
        // Together the two advances bracket the hatching: no new bee 1.45 seconds after the tap,
        // and exactly one more at 1.55.
        session->Advance(1.45);
        EXPECT_EQ(beeSides().size(), before) << "hatched early on the " << side;
        session->Advance(0.1);
        ASSERT_EQ(beeSides().size(), before + 1) << side;
        // Reads the side of the last bee in the list, so it counts on FindComponents giving the
        // newest bee last.
        EXPECT_EQ(beeSides().back(), side);
        EXPECT_FALSE(egg->ActiveSelf());
    }
    // The opening bee and the three hires.
    EXPECT_EQ(Prefs().BeeCount(), 4);
}

} // namespace buzz
