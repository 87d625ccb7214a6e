/*
 * Turns the running tallies into the panel's texts and rewrites the labels only when something has
 * moved. Opening the panel and the late-frame check both lead to Refresh, which notes the change
 * count and the second it has drawn; the late-frame check compares against these two. Captions,
 * texts and labels are matched by position alone, so a new row must take the same place in each.
 */
#include "presentation/StatisticsPanelScript.h"

#include "money/CurrencyData.h"
#include "platform/Assert.h"
#include "platform/TextLabel.h"
#include "progression/Statistics.h"

namespace buzz {

const std::array<StatisticsPanelScript::Row, StatisticsPanelScript::RowCount> StatisticsPanelScript::Rows = {{
    {"TimePlayed", "Time played"},
    {"DropsDelivered", "Honey drops delivered"},
    {"MoneyEarned", "Money earned"},
    {"BeesHired", "Bees hired"},
    {"UpgradesBought", "Upgrades bought"},
    {"LevelsReached", "Levels reached"},
    {"ApiariesCompleted", "Apiaries completed"},
    {"AdsWatched", "Ads watched"},
    {"BestPerMinute", "Best in a minute"},
}};

namespace {

// Two digits, for the smaller unit after a larger one ("3 h 07 min").
std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string StatisticsPanelScript::TimeText(long long seconds) {
    // Two units at most are shown and the rest is cut off, not rounded: 11279 s is 3 h with 479 s
    // over, which gives "3 h 07 min" and drops 59 s.
    constexpr long long minute = 60, hour = 60 * minute, day = 24 * hour;
    if (seconds < minute) return std::to_string(seconds) + " s";
    if (seconds < hour)
        return std::to_string(seconds / minute) + " min " + TwoDigits(seconds % minute) + " s";
    if (seconds < day)
        return std::to_string(seconds / hour) + " h " + TwoDigits(seconds % hour / minute) + " min";
    return std::to_string(seconds / day) + " d " + TwoDigits(seconds % day / hour) + " h";
}

std::array<std::string, StatisticsPanelScript::RowCount> StatisticsPanelScript::Texts(const Statistics& s) {
    using Tally = Statistics::Tally;
    return {TimeText(s.SecondsPlayed()),
            std::to_string(s.Of(Tally::DropsDelivered)),
            CurrencyData::ConvertedCurrency(s.MoneyEarned()),
            std::to_string(s.Of(Tally::BeesHired)),
            std::to_string(s.Of(Tally::UpgradesBought)),
            std::to_string(s.Of(Tally::LevelsReached)),
            std::to_string(s.Of(Tally::ApiariesCompleted)),
            std::to_string(s.Of(Tally::AdsWatched)),
            CurrencyData::ConvertedCurrency(std::to_string(s.BestPerMinute()))};
}

void StatisticsPanelScript::OnLateFrame() {
    const Statistics* statistics = Statistics::Current();
    // While no statistics exist the labels keep their last texts.
    if (statistics &&
        (statistics->Changes() != shownChanges_ || statistics->SecondsPlayed() != shownSeconds_))
        Refresh();
}

void StatisticsPanelScript::Refresh() {
    const Statistics* statistics = Statistics::Current();
    if (!statistics) return;
    std::array<std::string, RowCount> texts = Texts(*statistics);
    for (std::size_t i = 0; i < RowCount; ++i) {
        BUZZ_ASSERT(values[i], "the statistics panel was built without a value label");
        if (values[i]) values[i]->text = std::move(texts[i]);
    }
    // Noted after the labels are written, so the next late frames do nothing until either number
    // differs again.
    shownChanges_ = statistics->Changes();
    shownSeconds_ = statistics->SecondsPlayed();
}

} // namespace buzz
