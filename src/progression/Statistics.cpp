/*
 * Keeps the player's counters in memory and mirrors them into the preference store, leaving the
 * saving to others. The static entry points reach the shared object through Current, which reads
 * the stored values when the application or its store has changed. A counted value is set in the
 * store first and then reported to Stored, which notes the store's save number at that moment.
 * WantsSave compares that number with the present one to tell whether a save has taken the value
 * since. Play drives two clocks: played time, and game time, which moves a ring of 60 one-second
 * slots holding delivery money.
 */
#include "progression/Statistics.h"

#include "money/CurrencyData.h"
#include "platform/Application.h"
#include "platform/PreferenceStore.h"
#include "platform/StaticReset.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace buzz {

// Indexed by the numeric value of Tally, so the order here has to follow the enum; a swapped pair
// would store one count under the other's key.
const std::array<std::string_view, Statistics::TallyCount> Statistics::TallyKeys = {
    "StatsDropsDelivered", "StatsBeesHired",         "StatsUpgradesBought",
    "StatsLevelsReached",  "StatsApiariesCompleted", "StatsAdsWatched"};

namespace {

// The statistics of the application and store they were read from.
struct Kept {
    const Application* app = nullptr;
    const PreferenceStore* store = nullptr;
    std::optional<Statistics> statistics;
};

// The static is built on the first call, so code that runs during start-up can use it whatever the
// order of initialisation.
Kept& Held() {
    static Kept kept;
    return kept;
}

// After this reset the next Current reads the store again, even if a new application sits at the
// old address, which comparing pointers would not notice.
const StaticReset resetKept{[] { Held() = Kept{}; }};

// A stored count: never below zero, whatever a hand-edited file says.
int StoredCount(const PreferenceStore& store, std::string_view key) {
    return std::max(store.GetInt(key, 0), 0);
}

// The whole text has to be a positive number: "250" gives 250, while "", "-5", "12a" and a number
// too large for long long all give 0.
long long StoredAmount(const PreferenceStore& store, std::string_view key) {
    const std::string text = store.GetString(key, "0");
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

} // namespace

Statistics* Statistics::Current() {
    Application* app = Application::Current();
    if (!app) return nullptr;
    Kept& kept = Held();
    if (!kept.statistics || kept.app != app || kept.store != &app->Preferences()) {
        // The object is replaced in place, so a pointer from an earlier call then shows the newly
        // read values.
        kept.statistics.emplace(app->Preferences());
        kept.app = app;
        kept.store = &app->Preferences();
    }
    return &*kept.statistics;
}

void Statistics::Count(Tally tally) {
    if (Statistics* statistics = Current()) {
        int& count = statistics->tallies_[static_cast<std::size_t>(tally)];
        // Stops at the largest int, since going past it would be undefined behaviour.
        if (count < std::numeric_limits<int>::max()) ++count;
        statistics->StoreTally(tally);
    }
}

void Statistics::Delivered(long long earning) {
    Statistics* statistics = Current();
    if (!statistics) return;
    Count(Tally::DropsDelivered);
    // The ring has to move first, so that money from a minute ago has left the slot. At game
    // second 75 the slot is 75 % 60 = 15, last used for second 15.
    statistics->ReachSecond(static_cast<long long>(std::floor(statistics->gameClock_)));
    const long long paid = std::max(earning, 0LL);
    statistics->perSecond_[static_cast<std::size_t>(statistics->second_ % MinuteSeconds)] += paid;
    statistics->minuteSum_ += paid;
    if (statistics->minuteSum_ > statistics->bestPerMinute_) {
        statistics->bestPerMinute_ = statistics->minuteSum_;
        statistics->StoreBest();
    }
}

void Statistics::Earned(std::string_view money) {
    if (Statistics* statistics = Current()) {
        CurrencyData::AddMoneyTo(statistics->moneyEarned_, money);
        statistics->store_->SetString(MoneyEarnedKey, statistics->moneyEarned_);
        statistics->Stored(true);
    }
}

void Statistics::Wipe() {
    Statistics* statistics = Current();
    if (!statistics) return;
    PreferenceStore& store = *statistics->store_;
    const std::uint64_t changes = statistics->changes_;
    // Read from an empty store, so nothing is set in the real one.
    MemoryPreferenceStore empty;
    *statistics = Statistics(empty);
    // `empty` ends with this call, so the pointer must return to the real store. Carrying the
    // change number on, plus one, lets a display that remembers the old number see the wipe.
    statistics->store_ = &store;
    statistics->changes_ = changes + 1;
}

Statistics::Statistics(PreferenceStore& store)
    : store_(&store), timePlayed_(StoredCount(store, TimePlayedKey)),
      bestPerMinute_(StoredAmount(store, BestPerMinuteKey)) {
    for (std::size_t i = 0; i < TallyCount; ++i)
        tallies_[i] = StoredCount(store, TallyKeys[i]);
    // Room for the longest sum, so adding to it never reaches for the heap.
    moneyEarned_.reserve(CurrencyData::MaxDigits);
    moneyEarned_.assign(CurrencyData::Canonical(store.GetString(MoneyEarnedKey, "0")));
}

void Statistics::Play(double seconds, double scaledSeconds) {
    const long long before = SecondsPlayed();
    timePlayed_ += std::max(seconds, 0.0);
    gameClock_ += std::max(scaledSeconds, 0.0);
    ReachSecond(static_cast<long long>(std::floor(gameClock_)));
    // The store is touched when the whole second changes: going from 12.98 to 13.03 sets 13, while
    // 13.03 to 13.05 sets nothing.
    if (SecondsPlayed() != before) {
        store_->SetInt(TimePlayedKey, static_cast<int>(std::min<long long>(SecondsPlayed(),
                                                                           std::numeric_limits<int>::max())));
        Stored(false);
    }
}

// Keeps minuteSum_ equal to the sum of the slots. From second 58 to 61 it empties slots 59, 0 and
// 1; a jump of 60 or more clears the ring at once.
void Statistics::ReachSecond(long long second) {
    if (second <= second_) return;
    if (second - second_ >= MinuteSeconds) {
        perSecond_.fill(0);
        minuteSum_ = 0;
    } else {
        for (long long s = second_ + 1; s <= second; ++s) {
            long long& slot = perSecond_[static_cast<std::size_t>(s % MinuteSeconds)];
            minuteSum_ -= slot;
            slot = 0;
        }
    }
    second_ = second;
}

void Statistics::StoreTally(Tally tally) {
    const auto index = static_cast<std::size_t>(tally);
    store_->SetInt(TallyKeys[index], tallies_[index]);
    Stored(true);
}

void Statistics::StoreBest() {
    // The longest long long takes 20 characters with its sign. to_chars writes no terminating
    // zero, so the length comes from the returned end.
    char best[24];
    const char* end = std::to_chars(best, best + sizeof best, bestPerMinute_).ptr;
    store_->SetString(BestPerMinuteKey, std::string_view(best, static_cast<std::size_t>(end - best)));
    Stored(true);
}

void Statistics::Stored(bool count) {
    if (count) ++changes_;
    // A save since the last value set took everything set before it.
    if (!unsaved_ || store_->SaveCount() != unsavedAt_) {
        unsaved_ = true;
        unsavedCount_ = false;
        unsavedSince_ = timePlayed_;
    }
    unsavedAt_ = store_->SaveCount();
    unsavedCount_ = unsavedCount_ || count;
}

bool Statistics::WantsSave(bool closing) {
    if (unsaved_ && store_->SaveCount() != unsavedAt_) unsaved_ = false;
    return unsaved_ && (closing || unsavedCount_ || timePlayed_ - unsavedSince_ >= LongestUnsaved);
}

} // namespace buzz
