// The balance run through the real scenes on a small game: every mode's goal in order,
// every purchase counted once with the price it took, the same figures for the same
// seed, and breaks between visits counted as time gone by but not played.
#include "harness/BalanceRun.h"
#include "scenarios/ScenarioFixture.h"

#include <numeric>

namespace buzz {

namespace {

// Meadow asks for one hire; the later apiaries hold the one bee they start with.
void SmallGame(GameContent& content) {
    for (size_t m = 0; m < content.modes.size(); ++m) {
        content.modes[m].hiveCount = m == 0 ? 4 : 2;
        // A goal of two levels keeps each mode short enough for all of them to finish within the
        // one game hour that Run allows.
        content.modes[m].levelGoal = 2;
    }
}

class BalanceRunTest : public ScenarioTest {
  protected:
    // Drops the last session before starting the next, so a test can run the game twice and
    // compare. The hour limit replaces whatever the caller set.
    BalanceFigures Run(BalanceOptions options = {}) {
        session.reset();
        Start(SmallGame);
        options.maxGameHours = 1.0;
        return BalanceRun(*session, options).Play();
    }
};

TEST_F(BalanceRunTest, MeetsEveryGoalInOrderAndCountsEachPurchaseOnce) {
    const BalanceFigures figures = Run();
    ASSERT_TRUE(figures.finished) << figures.message;
    ASSERT_EQ(figures.modes.size(), 5u);
    // Holds the time of the previous mode's goal, so each mode must be entered no earlier than
    // that. Played time is in minutes: the 0.05 below is 3 seconds.
    double before = 0.0;
    for (const BalanceFigures::Mode& mode : figures.modes) {
        ASSERT_TRUE(mode.entered && mode.goal) << mode.name;
        EXPECT_GE(mode.entered->played, before) << mode.name << " entered before the goal ahead of it";
        EXPECT_GE(mode.goal->played, mode.entered->played + 0.05)
            << mode.name << ": goal before its start sequence";
        before = mode.goal->played;
    }
    EXPECT_EQ(figures.modes[0].arrivalLevel, 1);
    EXPECT_GE(figures.modes[1].arrivalLevel, 2);
    EXPECT_EQ(figures.modes[0].spend[2].bought, 1) << "one hire fills Meadow";

    // The purchases are counted three ways that must agree: by event, by the run's own total, and
    // by adding up the spend rows. The money is matched for each mode apart, so a purchase booked
    // to the wrong mode is noticed.
    long purchases = 0;
    std::vector<std::string> levels;
    std::vector<double> eventMoney(figures.modes.size(), 0.0);
    for (const BalanceFigures::Event& event : figures.events) {
        if (event.kind == BalanceFigures::Event::Kind::Purchase) {
            ++purchases;
            eventMoney[event.mode] += event.money;
            EXPECT_GT(event.money, 0.0) << "no ads watched, so every purchase took money";
        }
        if (event.kind == BalanceFigures::Event::Kind::LevelUp) levels.push_back(event.what);
    }
    EXPECT_EQ(purchases, figures.purchases);
    long bought = 0;
    for (size_t m = 0; m < figures.modes.size(); ++m) {
        double spent = 0.0;
        for (const BalanceFigures::Spend& spend : figures.modes[m].spend) {
            spent += spend.money;
            bought += spend.bought + spend.byAd;
        }
        EXPECT_DOUBLE_EQ(spent, eventMoney[m]) << figures.modes[m].name;
    }
    EXPECT_EQ(bought, purchases);
    ASSERT_FALSE(levels.empty());
    // The first level-up is to 2, so entry 0 reads "2" and entry 1 reads "3"; a repeated or
    // skipped level shifts the rest.
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], std::to_string(i + 2)) << "each level once";
    for (size_t i = 1; i < figures.samples.size(); ++i)
        EXPECT_GT(figures.samples[i].at.played, figures.samples[i - 1].at.played);
}

// Both runs take the default options and so the same seed. Comparing the JSON text covers every
// figure written to it.
TEST_F(BalanceRunTest, TheSameSeedGivesTheSameFigures) {
    const std::string first = Run().ToJson().dump();
    const std::string second = Run().ToJson().dump();
    EXPECT_EQ(first, second);
}

TEST_F(BalanceRunTest, BreaksBetweenVisitsCountAsTimeGoneByNotPlayed) {
    const BalanceFigures figures = Run({.idleHours = 2.0, .visitMinutes = 1.0});
    ASSERT_TRUE(figures.finished) << figures.message;
    ASSERT_GT(figures.visits, 2);
    // Breaks lie between visits, so there is one fewer of them: three visits with 2 hours between
    // give 240 minutes that elapsed unplayed.
    EXPECT_NEAR(figures.end.elapsed - figures.end.played, (figures.visits - 1) * 120.0, 1e-6);
    int visits = 0;
    for (const BalanceFigures::Event& event : figures.events)
        if (event.kind == BalanceFigures::Event::Kind::Visit) {
            ++visits;
            // The breaks add nothing to played time, so the first event falls at minute 1 and the
            // second at minute 2, give or take 1.2 seconds.
            EXPECT_NEAR(event.at.played, visits * 1.0, 0.02) << "visit " << event.what;
        }
    // The first visit has no event of its own, hence the one added.
    EXPECT_EQ(visits + 1, figures.visits);
}

} // namespace

} // namespace buzz
