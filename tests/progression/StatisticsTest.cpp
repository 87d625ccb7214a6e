// The statistics' own rules, with an application of memory storage and no scene: the best
// minute of deliveries on the game clock, when the store wants saving for them, what a
// stored value a hand may have changed reads as, and the panel's time text.
#include "progression/Statistics.h"
#include "platform/Application.h"
#include "presentation/StatisticsPanelScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

ApplicationSettings Memory() {
    ApplicationSettings settings;
    settings.memoryStorage = true;
    return settings;
}

// Deliveries must be listed in order of time, since BestOf only moves its clock forward.
struct Delivery {
    double at; // game seconds
    long long earning;
};

// Plays the deliveries on the game clock at 60 frames a second and gives the best minute.
long long BestOf(const std::vector<Delivery>& deliveries) {
    // A new application with empty memory storage for each call, so no best minute carries over
    // from one case to the next.
    Application app(Memory());
    Statistics& statistics = *Statistics::Current();
    constexpr double frame = 1.0 / 60.0;
    long frames = 0;
    for (const Delivery& delivery : deliveries) {
        // The time is worked out from the frame count instead of being summed up, so rounding
        // errors do not pile up. The small margin stops an extra frame when the product lands just
        // below the wanted time. Two deliveries at the same time skip the loop and fall into one
        // frame.
        while (frames * frame < delivery.at - 1e-9) {
            statistics.Play(frame, frame);
            ++frames;
        }
        Statistics::Delivered(delivery.earning);
    }
    return statistics.BestPerMinute();
}

TEST(Statistics, TheBestMinuteIsTheMostDeliveryMoneyInSixtyGameSeconds) {
    struct Case {
        const char* what;
        std::vector<Delivery> deliveries;
        long long best;
    };
    std::vector<Delivery> steady;
    // One delivery of 100 in each second from 61 to 180, so any full minute inside holds 60 of
    // them, which makes 6000.
    for (int s = 61; s <= 180; ++s)
        steady.push_back({static_cast<double>(s), 100});
    // The early 500 lies more than a minute before the first steady delivery. It must not be added
    // to the later minute, so the best stays 6000 and not 6500.
    std::vector<Delivery> burstThenSteady = steady;
    burstThenSteady.insert(burstThenSteady.begin(), {0.0, 500});
    // The two cases around a minute fix the window: 59.5 s apart counts together, 60.1 s apart
    // does not. The 200 s gap checks that old entries are dropped even when no delivery came in
    // between.
    const Case cases[] = {
        {"nothing delivered", {}, 0},
        {"ten in ten seconds",
         {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}, {9, 100}},
         1000},
        {"the first and the sixtieth second", {{0.0, 100}, {59.5, 100}}, 200},
        {"a minute and some frames apart", {{0.0, 100}, {60.1, 100}}, 100},
        {"longer apart than the ring", {{0.0, 300}, {200.0, 300}}, 300},
        {"a minute of steady earning beats an early drop", burstThenSteady, 6000},
        {"two in one frame", {{5.0, 250}, {5.0, 250}}, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BestOf(c.deliveries), c.best) << c.what;
}

TEST(Statistics, ACountIsSavedInItsFrameAndTheTimeWithAnotherSaveOrAfterAMinute) {
    Application app(Memory());
    PreferenceStore& store = app.Preferences();
    Statistics& statistics = *Statistics::Current();
    EXPECT_FALSE(statistics.WantsSave(true)) << "nothing played, nothing counted";
    statistics.Play(0.5, 0.5);
    EXPECT_FALSE(statistics.WantsSave(true)) << "not a whole second yet";
    // 0.5 and 0.6 make 1.1 s, so one whole second is stored and the rest is carried on.
    statistics.Play(0.6, 0.6);
    EXPECT_EQ(store.GetInt(Statistics::TimePlayedKey), 1) << "each second is set at once";
    EXPECT_FALSE(statistics.WantsSave(false)) << "a second alone waits for another save";
    EXPECT_TRUE(statistics.WantsSave(true)) << "the quit saves it";
    store.Save();
    EXPECT_FALSE(statistics.WantsSave(true)) << "another owner's save took it along";

    // The first second no save took is at 2.1 s; it waits a minute from there.
    for (int second = 0; second < 60; ++second)
        statistics.Play(1.0, 1.0);
    // The clock is now at 61.1 s, only 59 s after the unsaved second at 2.1 s. One more second
    // completes the minute, and the stored time is then 62 whole seconds.
    EXPECT_FALSE(statistics.WantsSave(false));
    statistics.Play(1.0, 1.0);
    EXPECT_TRUE(statistics.WantsSave(false)) << "a minute unsaved is saved on its own";
    EXPECT_EQ(store.GetInt(Statistics::TimePlayedKey), 62);
    store.Save();

    // Unlike a second of play, a count asks for a save without waiting for the quit or another
    // save.
    Statistics::Count(Statistics::Tally::AdsWatched);
    EXPECT_EQ(store.GetInt("StatsAdsWatched"), 1);
    EXPECT_TRUE(statistics.WantsSave(false)) << "a count is saved in its own frame";
    store.Save();
    EXPECT_FALSE(statistics.WantsSave(true));
}

TEST(Statistics, StoredValuesReadBackAndChangedOnesReadAsNothing) {
    Application app(Memory());
    PreferenceStore& store = app.Preferences();
    store.SetInt(Statistics::TimePlayedKey, 3725);
    store.SetInt("StatsDropsDelivered", 41);
    // A negative count reads as 0, and so does a best minute with a letter in it. Leading zeros in
    // the money are dropped and the rest is kept.
    store.SetInt("StatsBeesHired", -5);
    store.SetString(Statistics::MoneyEarnedKey, "0012500");
    store.SetString(Statistics::BestPerMinuteKey, "12x");
    // Made by hand after the values are in the store, so that its constructor reads them.
    Statistics statistics(store);
    EXPECT_EQ(statistics.SecondsPlayed(), 3725);
    EXPECT_EQ(statistics.Of(Statistics::Tally::DropsDelivered), 41);
    EXPECT_EQ(statistics.Of(Statistics::Tally::BeesHired), 0);
    EXPECT_EQ(statistics.MoneyEarned(), "12500");
    EXPECT_EQ(statistics.BestPerMinute(), 0);
    EXPECT_FALSE(statistics.WantsSave(true)) << "what was read is what is stored";
}

TEST(Statistics, TheMoneyEarnedAddsUpEveryEarningAndTheWipeStartsOver) {
    Application app(Memory());
    Statistics::Earned("999");
    Statistics::Earned("1");
    // Far beyond 64 bits, so the sum has to be done on decimal text. The two earnings before it
    // make 1000, which turns the ending 567890 into 568890.
    Statistics::Earned("123456789012345678901234567890");
    EXPECT_EQ(Statistics::Current()->MoneyEarned(), "123456789012345678901234568890");
    Statistics::Delivered(700);
    Statistics::Wipe();
    // Fetched again after the wipe, so the checks look at the statistics that are current from
    // then on.
    Statistics& wiped = *Statistics::Current();
    EXPECT_EQ(wiped.MoneyEarned(), "0");
    EXPECT_EQ(wiped.Of(Statistics::Tally::DropsDelivered), 0);
    EXPECT_EQ(wiped.BestPerMinute(), 0);
    EXPECT_FALSE(wiped.WantsSave(true)) << "a wipe leaves nothing to save";
}

TEST(Statistics, ThePanelShowsTimeInTheTwoLargestUnits) {
    // The smaller unit is padded to two digits and anything below it is cut, not rounded: 86399 s
    // is one second short of a day and still shows 23 h 59 min. 11220 s is 3 x 3600 + 420, so 3 h
    // 07 min.
    const std::pair<long long, const char*> cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {60, "1 min 00 s"},
        {725, "12 min 05 s"},
        {3599, "59 min 59 s"},
        {3600, "1 h 00 min"},
        {11220, "3 h 07 min"},
        {86399, "23 h 59 min"},
        {86400, "1 d 00 h"},
        {187200, "2 d 04 h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(StatisticsPanelScript::TimeText(seconds), text) << seconds;
}

} // namespace
} // namespace buzz
