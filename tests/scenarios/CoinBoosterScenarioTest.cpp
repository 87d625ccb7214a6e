// The coin multiplier boosters played through the real scene: every delivery credits the
// plain earning times the factor the running boosters make, from the payment until each
// countdown ends, and the plain earning again afterwards.
#include "ScenarioFixture.h"

#include "apiary/FillJarScript.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "boosters/MultiplierTimerScript.h"
#include "harness/GameState.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace buzz {

namespace {

struct Payment {
    double at; // seconds after the first payment
    std::function<void()> pay;
};

/// Factor from a moment on (seconds after the first payment).
struct Span {
    double from;
    int factor;
};

struct Case {
    const char* name;
    std::vector<Payment> payments;
    std::vector<Span> factors;
    double playFor;
};

void PayX(int value) {
    ProcessManager::Instance->SelectMultiplyValue(value);
    ProcessManager::Instance->CoinMultiplierWatchAdFunction();
}

void PayMenu(int minutes) {
    CoinMultiplyTimerScript::Instance->value = minutes;
    CoinMultiplyTimerScript::Instance->CoinMultiplyWatchAdFunction();
}

int FactorAt(const Case& c, double t) {
    int factor = 1;
    for (const Span& span : c.factors)
        if (t >= span.from) factor = span.factor;
    return factor;
}

double Amount(const std::string& money) {
    return money.empty() ? 0.0 : std::stod(money);
}

} // namespace

class CoinBoosterTest : public ScenarioTest {
  protected:
    // Plays a case and checks the credit of every delivery away from a change of factor;
    // returns how many deliveries were checked at each factor.
    std::map<int, int> Play(const Case& c) {
        session.reset();
        Start();
        EXPECT_TRUE(EnterGame());
        session->Advance(7.5);
        CurrencyManager::Instance->AddMoney("100000");
        for (int i = 0; i < 3; ++i)
            Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
        int deliveries = 0;
        for (FillJarScript* jar : GetWorld().FindComponents<FillJarScript>())
            jar->delivered.Add([&deliveries] { ++deliveries; });
        session->Advance(10.0);
        const double plain = Prefs().PerHeadEarn();
        const double start = session->SceneSeconds();
        std::map<int, int> checked;
        size_t next = 0;
        while (session->SceneSeconds() - start < c.playFor) {
            const double t = session->SceneSeconds() - start;
            while (next < c.payments.size() && c.payments[next].at <= t)
                c.payments[next++].pay();
            const double before = Amount(Money());
            deliveries = 0;
            session->StepFrames(1);
            const double after = session->SceneSeconds() - start;
            // A frame near a change of factor may fall either side of it.
            const bool nearChange = std::any_of(c.factors.begin(), c.factors.end(), [&](const Span& s) {
                return s.from > 0.0 && std::abs(after - s.from) < 0.2;
            });
            if (nearChange) continue;
            const int factor = FactorAt(c, after);
            // The top bar shows the factor beside the income while a booster raises it.
            EXPECT_EQ(At("UI/MainUI/TopBar/CoinFactor")->Get<TextLabel>()->text,
                      factor > 1 ? "x" + std::to_string(factor) : "")
                << c.name << " at " << after << " s";
            if (deliveries == 0) continue;
            EXPECT_EQ(Amount(Money()) - before, deliveries * plain * factor)
                << c.name << ": " << deliveries << " deliveries at " << after << " s";
            checked[factor] += deliveries;
        }
        return checked;
    }
};

TEST_F(CoinBoosterTest, EveryDeliveryPaysTheFactorOfTheRunningBoostersUntilTheirCountdownsEnd) {
    // Each x2 or x3 payment adds 30 s (the offers file); a countdown ends 1 s after its last
    // second shows. The main-menu booster's minutes last 59 s each.
    const Case cases[] = {
        {"x2", {{0.0, [] { PayX(2); }}}, {{0.0, 2}, {31.0, 1}}, 45.0},
        {"x2 paid again 3 s later lasts 30 s more and stays x2",
         {{0.0, [] { PayX(2); }}, {3.0, [] { PayX(2); }}},
         {{0.0, 2}, {61.0, 1}},
         70.0},
        {"x2 paid again in its last second runs on at x2 and ends",
         {{0.0, [] { PayX(2); }}, {30.5, [] { PayX(2); }}},
         {{0.0, 2}, {61.5, 1}},
         70.0},
        {"x3 during x2 adds 3, and each end takes its own amount",
         {{0.0, [] { PayX(2); }}, {10.0, [] { PayX(3); }}},
         {{0.0, 2}, {10.0, 5}, {31.0, 3}, {41.0, 1}},
         50.0},
        {"paid before any choice it is x2, never nothing",
         {{0.0, [] { ProcessManager::Instance->CoinMultiplierWatchAdFunction(); }}},
         {{0.0, 2}, {31.0, 1}},
         40.0},
        {"the main-menu x2 doubles what runs and halves it at its end",
         {{0.0, [] { PayX(2); }}, {5.0, [] { PayMenu(1); }}},
         {{0.0, 2}, {5.0, 4}, {31.0, 2}, {64.0, 1}},
         75.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int, int> checked = Play(c);
        for (const Span& span : c.factors)
            EXPECT_GT(checked.count(span.factor) ? checked.at(span.factor) : 0, 0)
                << "no delivery checked at x" << span.factor;
        EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, 1);
    }
}

TEST_F(CoinBoosterTest, TheStateShowsTheFactorAndEachCountdown) {
    Start();
    ASSERT_TRUE(EnterGame());
    PayX(2);
    PayMenu(2);
    session->Advance(4.5);
    const auto coin = GameState::Collect(GetWorld(), 0.0)["boosters"]["coin"];
    EXPECT_EQ(coin["factor"], 4);
    EXPECT_EQ(coin["x2Seconds"], 26.0);
    EXPECT_EQ(coin["x3Seconds"], 0.0);
    EXPECT_NEAR(coin["menuSeconds"].get<double>(), 118.0 - 4.5, 0.05);
    session->Advance(115.0);
    EXPECT_EQ(GameState::Collect(GetWorld(), 0.0)["boosters"]["coin"]["factor"], 1);
}

TEST_F(CoinBoosterTest, AFactorSetForGoodNeverFallsToNothing) {
    Start();
    ASSERT_TRUE(EnterGame());
    MultiplierTimerScript& forGood = *MultiplierTimerScript::Instance;
    const std::pair<int, int> cases[] = {{3, 3}, {2, 6}, {0, 1}, {-4, 1}};
    for (const auto& [value, factor] : cases) {
        forGood.CoinMultiplierFunction(value);
        EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, factor) << "times " << value;
    }
}

// A player's way: the panel's choice, the activate button, the ad watched to its end.
TEST_F(CoinBoosterTest, AnAdWatchedFromThePanelPaysTheChosenBoosterAndItsCountdownShows) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // the loading panel has gone and an ad is loaded
    const auto watchAd = [this](const std::string& button) {
        ASSERT_EQ(Tap(button), button);
        session->StepFrames(1);
        ASSERT_TRUE(Shown("UI/AdScreen"));
        session->Advance(6.0);
        Tap("UI/AdScreen/CloseButton");
        session->StepFrames(2);
    };
    const auto text = [this](const std::string& path) { return At(path)->Get<TextLabel>()->text; };
    ASSERT_EQ(Tap("UI/MainUI/BoostButton"), "UI/MainUI/BoostButton");
    EXPECT_TRUE(Shown("UI/CoinMultiplierPanel"));
    Tap("UI/CoinMultiplierPanel/X3Button");
    EXPECT_EQ(text("UI/CoinMultiplierPanel/ActivateButton/Label"), "Get X3 \n Activate");
    EXPECT_EQ(text("UI/CoinMultiplierPanel/Text"), "Faster the Bee to Get Earnings With X3");
    watchAd("UI/CoinMultiplierPanel/ActivateButton");
    EXPECT_FALSE(Shown("UI/CoinMultiplierPanel"));
    EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, 3);
    EXPECT_TRUE(Shown("UI/MainUI/X3Timer"));
    EXPECT_FALSE(Shown("UI/MainUI/X2Timer"));
    const std::string shown = text("UI/MainUI/X3Timer/Text");
    EXPECT_TRUE(shown == "00 : 30" || shown == "00 : 29") << shown;
    session->Advance(31.5);
    EXPECT_FALSE(Shown("UI/MainUI/X3Timer"));
    EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, 1);

    // The main-menu x2: its offer goes from the panel for 5 minutes of 59 s, counted down
    // on the game screen.
    session->Advance(5.0); // the next ad has loaded
    Tap("UI/MainUI/BoostButton");
    watchAd("UI/CoinMultiplierPanel/MenuBoostButton");
    EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, 2);
    EXPECT_FALSE(Shown("UI/CoinMultiplierPanel/MenuBoostButton"));
    EXPECT_TRUE(Shown("UI/MainUI/MenuBoostTimer"));
    EXPECT_EQ(text("UI/MainUI/MenuBoostTimer/Text").substr(0, 5), "04 : ");
    session->Advance(5 * 59.0);
    EXPECT_TRUE(Shown("UI/CoinMultiplierPanel/MenuBoostButton"));
    EXPECT_FALSE(Shown("UI/MainUI/MenuBoostTimer"));
    EXPECT_EQ(ProcessManager::Instance->PerHeadEarnMultiply, 1);
    EXPECT_EQ(RewardedAdScript::Instance->count, 2.0f) << "x3_booster and x2_main_reward recorded";
}

TEST(CoinMultiplyTimerText, MinutesAndSecondsWithTheirLeadingZeros) {
    const std::tuple<int, int, const char*> cases[] = {
        {4, 59, "04 : 59"}, {4, 1, "04 : 01"}, {0, 10, "00 : 10"}, {12, 9, "12 : 09"}};
    for (const auto& [minutes, seconds, text] : cases)
        EXPECT_EQ(CoinMultiplyTimerScript::TimeText(minutes, seconds), text);
}

} // namespace buzz
