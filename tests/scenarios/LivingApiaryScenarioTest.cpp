// The living apiary played through the real game scene: the queens hover in their boxes
// and the eggs fall from where they are; the extra bee flies by every 30 s and a tap on
// it opens its offer.
#include "ScenarioFixture.h"
#include "apiary/ExtraQueenBee.h"
#include "apiary/QueenBeeController.h"
#include "harness/GameState.h"
#include "progression/CurrencyManager.h"

namespace buzz {
namespace {

// Adds the lookups these tests share. Queen and ExtraBee dereference what they find, so the game
// must have been entered before either is called.
class LivingApiaryScenarioTest : public ScenarioTest {
  protected:
    // `tweak` edits the content the game starts with; without one the test plays it unchanged.
    void EnterWith(const std::function<void(GameContent&)>& tweak = {}) {
        Start(tweak);
        ASSERT_TRUE(EnterGame());
    }
    QueenBeeController& Queen(bool left) {
        SceneObject* queen = left ? ProcessManager::Instance->LeftQueenBee.Get()
                                  : ProcessManager::Instance->RightQueenBee.Get();
        return *queen->Get<QueenBeeController>();
    }
    // The component sits on "World" itself, while the thing to tap is its child "World/ExtraBee".
    ExtraQueenBee& ExtraBee() { return *At("World")->Get<ExtraQueenBee>(); }
    /// A finger's tap on the screen where the object shows; what took it ("" for nothing).
    std::string TouchTap(std::string_view path) {
        std::string error;
        bool found = false;
        SceneObject* took = session->TouchTap(path, error, found);
        return took ? ObjectPath::Of(*took) : std::string();
    }
    // Reads the flag from the collected game state, so a test can hold it against the component's
    // own Flying().
    bool StateSaysFlying() { return GameState::Collect(GetWorld(), 0.0)["extraBee"]["flying"].get<bool>(); }
};

TEST_F(LivingApiaryScenarioTest, EachQueenDriftsOftenAndNeverLeavesTheBoxAroundHerPlace) {
    // The frame count below relies on this rate: 10 * 60 * 30 = 18000 frames make ten minutes.
    framesPerSecond = 30.0;
    EnterWith();
    const GameContent content = ShippedContent();
    const glm::vec3 reach = content.queenDrift.reach;
    const glm::vec3 places[] = {content.queens.left, content.queens.right};
    glm::vec3 low[2], high[2];
    for (int side = 0; side < 2; ++side) {
        // Both extremes start at her place, so the measured span includes it even if she never
        // returns there.
        low[side] = high[side] = places[side];
    }
    const int framesInTenMinutes = 10 * 60 * 30;
    for (int frame = 0; frame < framesInTenMinutes; ++frame) {
        session->StepFrames(1);
        for (int side = 0; side < 2; ++side) {
            // Sampled on every frame, so a step outside the box in the middle of a drift is
            // caught, not just a bad end point.
            const glm::vec3 at = Queen(side == 0).GetTransform().Position();
            low[side] = glm::min(low[side], at);
            high[side] = glm::max(high[side], at);
        }
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left queen" : "right queen");
        // Twenty drifts in 600 seconds is one every 30 seconds on average, a floor rather than the
        // expected number.
        EXPECT_GE(Queen(side == 0).Drifts(), 20);
        // The reach extends both ways from her place. With a reach of 1 the box is 2 wide, and she
        // must span more than 1 of it, over half, on each axis.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(low[side][axis], places[side][axis] - reach[axis] - 1e-4f) << "axis " << axis;
            EXPECT_LE(high[side][axis], places[side][axis] + reach[axis] + 1e-4f) << "axis " << axis;
            // She uses her box rather than standing still in it.
            EXPECT_GT(high[side][axis] - low[side][axis], reach[axis]) << "axis " << axis;
        }
    }
}

// One drift setting, played in a game of its own: how far she may go on each axis, and how long a
// drift takes.
struct DriftCase {
    const char* what;
    glm::vec3 reach;
    float seconds;
};

TEST_F(LivingApiaryScenarioTest, AFlatBoxKeepsItsAxisAndADriftShorterThanAFrameLandsInOneStep) {
    const DriftCase cases[] = {
        {"no reach up or down keeps her height", {1.0f, 0.0f, 0.5f}, 2.0f},
        {"a drift shorter than a frame", {1.0f, 0.6f, 0.5f}, 0.001f},
    };
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the previous case's game before the next one starts with different content.
        // References such as `queen` are taken afresh after it.
        session.reset();
        EnterWith([&](GameContent& content) {
            content.queenDrift.reach = c.reach;
            content.queenDrift.seconds = c.seconds;
        });
        QueenBeeController& queen = Queen(true);
        const glm::vec3 place = ShippedContent().queens.left;
        // She may have drifted while the game was being entered, so only drifts from here on are
        // compared with the steps counted.
        const int driftsBefore = queen.Drifts();
        int steps = 0;
        glm::vec3 last = queen.GetTransform().Position();
        for (int frame = 0; frame < 60 * 20; ++frame) {
            session->StepFrames(1);
            const glm::vec3 at = queen.GetTransform().Position();
            if (c.reach.y == 0.0f) {
                // Exact equality on purpose: an axis without reach must not pick up even a
                // rounding error.
                EXPECT_EQ(at.y, place.y);
            }
            // Counts the frames on which she moved, not the distance.
            if (at != last) ++steps;
            last = at;
        }
        // A drift of 0.001 s fits inside a frame of about 0.0167 s, so it must show as one moved
        // frame. The 2 s drift moves over many frames and is left out of this check.
        if (c.seconds < 1.0f / 60.0f) {
            EXPECT_EQ(steps, queen.Drifts() - driftsBefore) << "each drift is a single step";
        }
        EXPECT_GE(queen.Drifts(), 5);
    }
}

TEST_F(LivingApiaryScenarioTest, AHiredBeesEggFallsFromWhereItsQueenHoversNow) {
    Start([](GameContent& content) { content.modes[0].hiveCount = 12; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager::Instance->AddMoney("100000000");
    // The order matters: the first hire is checked against the right queen's egg and the second
    // against the left's.
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        session->Advance(1.3);
        ASSERT_EQ(Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton"), "UI/MainUI/UpgradePanel/Hiring/BuyButton");
        SceneObject& egg =
            *(left ? ProcessManager::Instance->LeftQueenEge : ProcessManager::Instance->RightQueenEge);
        // Read straight after the tap, before more time passes, so queen and egg are compared at
        // the same moment.
        const glm::vec3 queen = Queen(left).GetTransform().Position();
        const glm::vec3 place = left ? ShippedContent().queens.left : ShippedContent().queens.right;
        ASSERT_TRUE(egg.ActiveSelf());
        // Without this the test could pass for the wrong reason: with the queen at her place, an
        // egg dropped from that fixed place would match too.
        EXPECT_GT(glm::length(queen - place), 0.05f) << "the queen should be away from her place";
        EXPECT_NEAR(egg.transform.Position().x, queen.x, 0.1f);
        EXPECT_NEAR(egg.transform.Position().z, queen.z, 0.1f);
        // Only an upper bound, because the egg may already have fallen some way.
        EXPECT_LE(egg.transform.Position().y, queen.y + 0.1f) << "the egg falls";
        session->Advance(2.0);
    }
}

TEST_F(LivingApiaryScenarioTest, TheExtraBeeSetsOutEvery30SecondsAndHidesAtItsRoutesEnd) {
    EnterWith();
    ExtraQueenBee& bee = ExtraBee();
    EXPECT_FALSE(bee.Flying()) << "out of sight until its first flight";
    std::vector<double> launches;
    double landed = -1.0;
    bool was = false;
    // 95 seconds has room for flights at about 30, 60 and 90 seconds but not for a fourth at 120,
    // hence exactly three launches.
    for (int frame = 1; frame <= 60 * 95; ++frame) {
        session->StepFrames(1);
        const bool flying = bee.Flying();
        if (frame % 20 == 0) {
            EXPECT_EQ(StateSaysFlying(), flying) << frame;
        }
        // Notes only the change from hidden to flying, so a flight is recorded once however many
        // frames it lasts.
        if (flying && !was) launches.push_back(frame / 60.0);
        // Holds how long the first flight lasted, not when it ended; -1 means it has not ended
        // yet. A launch is always on record here, since `was` turns true only after one.
        if (!flying && was && landed < 0.0) landed = frame / 60.0 - launches.front();
        was = flying;
    }
    ASSERT_EQ(launches.size(), 3u);
    for (size_t i = 1; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i] - launches[i - 1], 30.0, 0.05);
    EXPECT_NEAR(launches.front(), 30.0, 0.2);
    EXPECT_GT(landed, 2.0) << "it flies its route before it hides";
    EXPECT_LT(landed, 30.0) << "it hides at the route's end, before its next flight";
}

TEST_F(LivingApiaryScenarioTest, AFingerOnTheFlyingExtraBeeOpensItsOfferOnceUntilItsNextFlight) {
    EnterWith();
    session->Advance(8.0); // past the loading panel
    ExtraQueenBee& bee = ExtraBee();
    TouchTap("World/ExtraBee");
    EXPECT_FALSE(Shown("UI/ExtraBeePanel")) << "a bee not out is not there to tap";
    // One second more than the 30 second interval, so a flight must begin within the wait.
    ASSERT_TRUE(session->AdvanceUntil([&] { return bee.Flying(); }, 31.0));
    session->Advance(2.0);
    EXPECT_EQ(TouchTap("World/ExtraBee"), "World/ExtraBee");
    EXPECT_TRUE(Shown("UI/ExtraBeePanel"));
    EXPECT_TRUE(Shown("UI/MainUI/TopBar/Blocker"));
    // Taking the tap ends the flight and hides the bee, which is why the second tap below finds
    // nothing.
    EXPECT_FALSE(bee.Flying());
    EXPECT_FALSE(At("World/ExtraBee")->ActiveSelf());
    ASSERT_EQ(Tap("UI/ExtraBeePanel/CloseButton"), "UI/ExtraBeePanel/CloseButton");
    TouchTap("World/ExtraBee");
    EXPECT_FALSE(Shown("UI/ExtraBeePanel")) << "tapped twice in one flight";
    // The earlier tap must not delay the timetable: the next flight still comes within one
    // interval.
    ASSERT_TRUE(session->AdvanceUntil([&] { return bee.Flying(); }, 30.0));
    EXPECT_EQ(bee.Flights(), 2);
    // The sim's tap reaches it too, and its coins fly to the counter once paid for.
    EXPECT_EQ(Tap("World/ExtraBee"), "World/ExtraBee");
    // Gives the record enough cash for the offer, so that the coins checked below can fly.
    Record().Cash = "100";
    ASSERT_EQ(Tap("UI/ExtraBeePanel/CashButton"), "UI/ExtraBeePanel/CashButton");
    EXPECT_GT(GameState::Collect(GetWorld(), 0.0)["coinPopUps"]["out"].get<int>(), 0);
}

TEST_F(LivingApiaryScenarioTest, AFlyingExtraBeeUnderAPanelLeavesTheTapToThePanel) {
    EnterWith();
    session->Advance(8.0);
    ExtraQueenBee& bee = ExtraBee();
    ASSERT_TRUE(session->AdvanceUntil([&] { return bee.Flying(); }, 31.0));
    session->Advance(2.0);
    // Opened in mid-flight, so the panel and the bee compete for the same tap.
    ASSERT_EQ(Tap("UI/MainUI/SettingsButton"), "UI/MainUI/SettingsButton");
    ASSERT_TRUE(Shown("UI/SettingsPanel"));
    // What takes the tap instead does not matter, only that the bee does not.
    EXPECT_NE(TouchTap("World/ExtraBee"), "World/ExtraBee");
    // A tap that reached the bee would have ended its flight, so this also shows it was left
    // alone.
    EXPECT_TRUE(bee.Flying());
    EXPECT_FALSE(Shown("UI/ExtraBeePanel"));
}

} // namespace
} // namespace buzz
