// A coin of a pop-up on its own, in a bare interface: the wait, the flight, the bounce and
// the removal, and a coin switched on again starting over.
#include "platform/UiFixture.h"
#include "presentation/CoinObjectDestroyScript.h"
#include "presentation/CoinsMoveScript.h"

namespace buzz {
namespace {

using testing::UiWorld;

// The target's corner (500, 1500) and size of 80 put its centre at (540, 1540), the point the
// tests use for a coin that has already arrived.
struct CoinWorld : UiWorld {
    SceneObject& layer = Control("Layer", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    SceneObject& target = Control("Target", {500.0f, 1500.0f}, {80.0f, 80.0f});
    SceneObject& coin = Panel("Coin", {0.0f, 0.0f}, {60.0f, 60.0f}, &layer);

    CoinsMoveScript& Launch(glm::vec2 from, float speed) {
        UiRect& rect = *coin.Get<UiRect>();
        // With the pivot in the middle, the position given is the coin's centre, which is what can
        // coincide with the target's centre.
        rect.SetPivot(glm::vec2(0.5f));
        rect.SetAnchoredPosition(from);
        CoinsMoveScript& move = coin.Add<CoinsMoveScript>();
        move.target = &target;
        move.speed = speed;
        return move;
    }
    // Reads the image's enabled flag, not the object's active flag: a waiting coin is hidden but
    // must stay active for its script to run.
    bool Shown() const { return coin.Get<Image>()->enabled; }
    glm::vec2 At() const { return coin.Get<UiRect>()->AnchoredPosition(); }
};

TEST(CoinsMoveTest, ACoinOnItsTargetBouncesRightAfterItsWaitAndHidesAtItsOwnSize) {
    CoinWorld w;
    CoinsMoveScript& move = w.Launch({540.0f, 1540.0f}, 500.0f);
    w.Frames(1);
    EXPECT_FALSE(w.Shown()) << "hidden while it waits";
    w.Seconds(0.5);
    EXPECT_TRUE(w.Shown());
    w.Frames(2);
    EXPECT_FALSE(move.check) << "already on the target";
    EXPECT_NE(w.coin.transform.LocalScale(), glm::vec3(1.0f)) << "bouncing";
    w.Seconds(1.0);
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(w.coin.transform.LocalScale(), glm::vec3(1.0f));
}

TEST(CoinsMoveTest, AFlightKeepsToItsSpeedAndASpeedOfNothingLeavesTheCoinShownAtItsStart) {
    struct Case {
        float speed;
        double seconds;
        float travelled;
    };
    const Case cases[] = {{0.0f, 10.0, 0.0f}, {300.0f, 1.0, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        CoinWorld w;
        const glm::vec2 from{100.0f, 100.0f};
        CoinsMoveScript& move = w.Launch(from, c.speed);
        w.Seconds(0.55);
        ASSERT_TRUE(move.check);
        w.Seconds(c.seconds);
        EXPECT_TRUE(w.Shown());
        EXPECT_TRUE(move.check) << "still on its way";
        // The distance is measured from the launch point, and the run-up of 0.55 s may include a
        // little flight, so two frames of travel are allowed: 300 * 2 / 60 = 10 units. The target
        // is about 1506 units away, some 5 s at this speed, so the coin cannot have landed.
        EXPECT_NEAR(glm::length(w.At() - from), c.travelled, c.speed * 2.0f / 60.0f + 0.01f);
    }
}

TEST(CoinsMoveTest, TheRemovalTakesTheCoinOutInAnyStateAndASwitchedOnCoinStartsOver) {
    CoinWorld w;
    CoinsMoveScript& move = w.Launch({100.0f, 100.0f}, 100.0f);
    w.coin.Add<CoinObjectDestroyScript>().lifeSeconds = 3.0f;
    w.Seconds(2.9);
    EXPECT_TRUE(w.coin.ActiveSelf());
    EXPECT_TRUE(move.check) << "mid-flight";
    w.Seconds(0.2);
    // The coin is switched off, not destroyed, which is why it can be moved and shown again below.
    EXPECT_FALSE(w.coin.ActiveSelf());
    w.coin.Get<UiRect>()->SetAnchoredPosition({540.0f, 1540.0f});
    w.coin.SetActive(true);
    w.Frames(1);
    EXPECT_FALSE(w.Shown()) << "waits again before it shows";
    // The flag was true when the coin was switched off in mid-flight, so a restart has to reset it
    // as well as the wait.
    EXPECT_FALSE(move.check);
    w.Seconds(0.6);
    EXPECT_TRUE(w.Shown());
    EXPECT_FALSE(move.check) << "landed on the target and bounces";
}

} // namespace
} // namespace buzz
