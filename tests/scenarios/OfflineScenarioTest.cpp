// The earnings for the time away, played through the real scene with the session's device
// clock: the first start of a run offers hours times the apiary's rate after an hour or
// more away and nothing otherwise; each collect pays once and closes the panel; an offer
// left uncollected is made again at the next start, and one collected is never paid again.
#include "ScenarioFixture.h"

#include "apiary/FillJarScript.h"
#include "boosters/OfflineCounnter.h"
#include "boosters/OfflineTimerCounter.h"
#include "harness/GameState.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/SaveLoad.h"
#include "platform/TextLabel.h"

#include <functional>
#include <string>

namespace buzz {

namespace {

using nlohmann::ordered_json;

const std::string Panel = "UI/OfflineRewardPanel";
const std::string MomentKey = "offlinelastsavedate10";
constexpr double Hours3 = 3 * 3600.0;

} // namespace

class OfflineScenarioTest : public ScenarioTest {
  protected:
    /// A first start ever (which offers nothing), played past its first renewal.
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(11.0);
        ASSERT_FALSE(State()["offered"]);
    }
    ordered_json State() { return GameState::Collect(GetWorld(), 0.0)["offline"]; }
    /// Quits, is away `seconds`, starts again; `meanwhile` runs in the start scene, before
    /// the game scene looks at the time away. Plays on until the panel is due.
    void ComeBack(double seconds, const std::function<void(PreferenceStore&)>& meanwhile = {}) {
        ASSERT_TRUE(session->Restart(seconds));
        if (meanwhile) meanwhile(session->App().Preferences());
        ASSERT_TRUE(EnterGame());
        for (FillJarScript* jar : GetWorld().FindComponents<FillJarScript>())
            jar->delivered.Add([this] { ++deliveries_; });
        session->Advance(OfflineTimerCounter::PanelDelay + 0.5);
    }
    /// The amount the stored levels and the price sheet give for the seconds measured.
    static std::string Expected() {
        const Preferences prefs = Prefs();
        return std::to_string(OfflineTimerCounter::Amount(
            OfflineTimerCounter::Instance->timer, prefs.SpeedLevel(), prefs.PerHeadEarn(), prefs.BeeCount(),
            CurrencyGetExcelDataScript::Instance->Record(1)->timeslap));
    }
    /// The money that `play` adds besides the deliveries of the scene ComeBack started.
    std::string EarnedApartFromDeliveries(const std::function<void()>& play) {
        deliveries_ = 0;
        const long long before = std::stoll(Money());
        play();
        const long long delivered =
            deliveries_ * Prefs().PerHeadEarn() * ProcessManager::Instance->PerHeadEarnMultiply;
        return std::to_string(std::stoll(Money()) - before - delivered);
    }
    /// How often the collect's sound has started in this application.
    int CollectSounds() {
        int count = 0;
        const ordered_json state = GameState::Collect(GetWorld(), 0.0);
        for (const auto& clip : state["sounds"])
            count += clip == "Collect";
        return count;
    }
    static void GiveCash(const std::string& cash) {
        Record().Cash = cash;
        SaveLoad::SaveProgress();
    }
    static std::string Times(const std::string& amount, int n) {
        return std::to_string(std::stoll(amount) * n);
    }

    long long deliveries_ = 0;
};

TEST(OfflineAmountTest, IsTheHoursAwayTimesTheRateTruncatedTo32Bits) {
    struct Case {
        float seconds, speedLevel;
        int perHeadEarn, beeCount;
        float timeslap;
        int amount;
    };
    const Case cases[] = {
        {7200.0f, 1.0f, 500, 1, 10.0f, 6000},            // two hours at 500 x 6 an hour
        {3600.0f, 1.0f, 500, 1, 30.0f, 1000},            // exactly an hour: one hour's rate
        {5400.0f, 1.0f, 333, 1, 30.0f, 999},             // 1.5 h x 666: the float product, truncated
        {3600.0f, 1.5f, 500, 3, 30.0f, 4500},            // the speed level and the bees count in
        {1e9f, 5.0f, 2000000000, 100, 1.0f, 2147483647}, // beyond 32 bits: the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(OfflineTimerCounter::Amount(c.seconds, c.speedLevel, c.perHeadEarn, c.beeCount, c.timeslap),
                  c.amount);
    }
}

TEST_F(OfflineScenarioTest, OnlyAnHourOrMoreAwayOnAReadableMomentIsOffered) {
    struct Case {
        const char* name;
        double away;
        std::function<void(PreferenceStore&)> meanwhile;
        bool offered;
    };
    const Case cases[] = {
        {"three hours", Hours3, {}, true},
        {"59 minutes", 59 * 60.0, {}, false},
        {"a clock set back", -Hours3, {}, false},
        {"no moment stored", Hours3, [](PreferenceStore& p) { p.DeleteKey(MomentKey); }, false},
        {"a moment that is no date", Hours3, [](PreferenceStore& p) { p.SetString(MomentKey, "soon"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        SetUp();
        ComeBack(c.away, c.meanwhile);
        const ordered_json state = State();
        EXPECT_EQ(state["offered"], c.offered);
        EXPECT_EQ(Shown(Panel), c.offered);
        if (c.offered) {
            EXPECT_GE(OfflineTimerCounter::Instance->timer, c.away);
            EXPECT_LT(OfflineTimerCounter::Instance->timer, c.away + 15.0)
                << "the start scene's seconds at most";
            EXPECT_EQ(state["amount"], Expected());
            EXPECT_EQ(state["secondsAway"], std::lround(OfflineTimerCounter::Instance->timer));
            EXPECT_EQ(At(Panel + "/Away")->Get<TextLabel>()->text, "You were away 3 h 0 min");
        } else {
            // Whatever was stored, the clock now holds the present.
            EXPECT_LT(std::abs(OfflineCounnter::instance->checkdate()), 10.0f);
        }
    }
}

TEST_F(OfflineScenarioTest, EachCollectPaysOnceAndClosesThePanel) {
    struct Case {
        const char* name;
        std::string button;
        int times;
        double paidAfter;
        std::function<void()> after;
    };
    const Case cases[] = {
        {"plain", "CollectButton", 1, 0.0, {}},
        {"the cross", "CloseButton", 1, 0.0, {}},
        {"for cash", "CashCollectButton", 2, OfflineTimerCounter::CollectDelay, {}},
        {"for an ad", "WatchAdButton", 3, OfflineTimerCounter::CollectDelay,
         [this] {
             ASSERT_TRUE(session->AdvanceUntil([this] { return Shown("UI/AdScreen/CloseButton"); }, 10.0));
             ASSERT_EQ(Tap("UI/AdScreen/CloseButton"), "UI/AdScreen/CloseButton");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        SetUp();
        GiveCash("15");
        ComeBack(Hours3);
        ASSERT_TRUE(Shown(Panel));
        const std::string amount = State()["amount"];
        const int sounded = CollectSounds();
        const std::string earned = EarnedApartFromDeliveries([&] {
            ASSERT_EQ(Tap(Panel + "/" + c.button), Panel + "/" + c.button);
            if (c.after) c.after();
            session->Advance(c.paidAfter + 0.1);
            EXPECT_FALSE(State()["offered"]);
            EXPECT_FALSE(Shown(Panel));
            // Every collect again, as a second tap would reach them: nothing more is paid.
            OfflineTimerCounter& offline = *OfflineTimerCounter::Instance;
            offline.OfflineRewardCollectFunction();
            offline.CollectRewardFunction(2);
            offline.CashCollectRewardFunction(2);
            offline.CollectRewardWatchAdFunction();
            session->Advance(2.0);
        });
        EXPECT_EQ(earned, Times(amount, c.times));
        EXPECT_EQ(CollectSounds(), sounded + 1) << "the collect sounds once";
        EXPECT_EQ(Record().Cash, c.button == "CashCollectButton" ? "5" : "15");
        EXPECT_EQ(GameState::Collect(GetWorld(), 0.0)["owed"], ordered_json::array());
        session->Advance(30.0);
        ComeBack(0.0);
        EXPECT_FALSE(State()["offered"]) << "paid, so never offered again";
    }
}

TEST_F(OfflineScenarioTest, AnOfferLeftUncollectedIsMadeAgainAtTheNextStartAndPaidOnce) {
    ComeBack(Hours3);
    ASSERT_TRUE(Shown(Panel));
    const float firstAway = OfflineTimerCounter::Instance->timer;
    session->Advance(25.0); // renewals while the panel waits
    ComeBack(600.0);
    ASSERT_TRUE(State()["offered"]) << "made again";
    EXPECT_GE(OfflineTimerCounter::Instance->timer, firstAway + 600.0f);
    EXPECT_LT(OfflineTimerCounter::Instance->timer, firstAway + 620.0f) << "the time played is not paid";
    const std::string amount = State()["amount"];
    const std::string earned = EarnedApartFromDeliveries([&] {
        ASSERT_EQ(Tap(Panel + "/CollectButton"), Panel + "/CollectButton");
        session->Advance(1.0);
    });
    EXPECT_EQ(earned, amount);
    ComeBack(0.0);
    EXPECT_FALSE(State()["offered"]);
}

TEST_F(OfflineScenarioTest, AGameEndedRightAfterAMultipliedCollectPaysItOnceAtTheNextStart) {
    for (const double afterTap : {0.0, 0.7, 1.6}) {
        SCOPED_TRACE(afterTap);
        session.reset();
        SetUp();
        GiveCash("15");
        ComeBack(Hours3);
        const std::string amount = State()["amount"];
        ASSERT_EQ(Tap(Panel + "/CashCollectButton"), Panel + "/CashCollectButton");
        session->Advance(afterTap);
        const std::string before = Money();
        ASSERT_TRUE(session->Restart());
        ASSERT_TRUE(EnterGame());
        const bool paidBefore = afterTap > OfflineTimerCounter::CollectDelay;
        EXPECT_EQ(Money(), paidBefore ? before : CurrencyData::AddMoney(before, Times(amount, 2)));
        EXPECT_EQ(Record().Cash, "5");
        session->Advance(OfflineTimerCounter::PanelDelay + 0.5);
        EXPECT_FALSE(State()["offered"]) << "the collect renewed the moment";
    }
}

TEST_F(OfflineScenarioTest, TheMomentIsRenewedWhileTheGameRuns) {
    for (int i = 0; i < 4; ++i) {
        session->Advance(7.0);
        EXPECT_LT(OfflineCounnter::instance->checkdate(), OfflineTimerCounter::RenewEvery + 0.1);
    }
}

} // namespace buzz
