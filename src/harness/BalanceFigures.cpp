/*
 * Turns the figures gathered during a run into one ordered JSON document, and works out how long
 * each mode took. ToJson writes the run's settings and totals first, then the modes, samples and
 * events, each list in its stored order. A value that was never reached is written as null rather
 * than zero, so a reader can tell "not met" from "met at once".
 */
#include "harness/BalanceFigures.h"

#include <cmath>

namespace buzz {

namespace {

using nlohmann::ordered_json;

// Minutes to a hundredth keep the file readable and stable.
double Rounded(double minutes) {
    // 12.3456 minutes become 12.35.
    return std::round(minutes * 100.0) / 100.0;
}

ordered_json MomentJson(const BalanceFigures::Moment& at) {
    return {{"played", Rounded(at.played)}, {"elapsed", Rounded(at.elapsed)}};
}

const char* KindName(BalanceFigures::Event::Kind kind) {
    switch (kind) {
    case BalanceFigures::Event::Kind::Purchase:
        return "purchase";
    case BalanceFigures::Event::Kind::LevelUp:
        return "levelUp";
    case BalanceFigures::Event::Kind::Visit:
        return "visit";
    }
    return "";
}

} // namespace

// The member pointer picks the clock, so one calculation serves both played and elapsed time.
// Goals met at 30 and 75 minutes give mode 1 a length of 45, while mode 0 counts from zero.
std::optional<double> BalanceFigures::ModeMinutes(size_t mode, double Moment::*clock) const {
    if (mode >= modes.size() || !modes[mode].goal) return std::nullopt;
    // NAN marks a previous mode without a goal time: there is no start to measure from, so the
    // result is empty.
    const double from = mode == 0 ? 0.0 : modes[mode - 1].goal ? (*modes[mode - 1].goal).*clock : NAN;
    if (std::isnan(from)) return std::nullopt;
    return (*modes[mode].goal).*clock - from;
}

nlohmann::ordered_json BalanceFigures::ToJson() const {
    ordered_json out;
    out["watchAds"] = watchAds;
    out["idleHours"] = idleHours ? ordered_json(*idleHours) : ordered_json();
    // The visit length only matters when the run takes breaks, so it is null along with the idle
    // hours.
    out["visitMinutes"] = idleHours ? ordered_json(visitMinutes) : ordered_json();
    out["finished"] = finished;
    out["message"] = message;
    out["end"] = MomentJson(end);
    out["visits"] = visits;
    out["purchases"] = purchases;
    out["adsWatched"] = adsWatched;
    ordered_json modeList = ordered_json::array();
    for (size_t m = 0; m < modes.size(); ++m) {
        const Mode& mode = modes[m];
        ordered_json spend;
        // Names and spending share the index u, so Upgrades and the spend array must keep the same
        // order.
        for (size_t u = 0; u < Upgrades.size(); ++u)
            spend[Upgrades[u]] = {{"bought", mode.spend[u].bought},
                                  {"money", mode.spend[u].money},
                                  {"byAd", mode.spend[u].byAd}};
        // The difference is taken from unrounded times and rounded only on writing, so rounding
        // errors do not add up.
        const std::optional<double> played = ModeMinutes(m, &Moment::played);
        const std::optional<double> elapsed = ModeMinutes(m, &Moment::elapsed);
        modeList.push_back({{"index", mode.index},
                            {"name", mode.name},
                            {"levelGoal", mode.levelGoal},
                            {"arrivalLevel", mode.arrivalLevel},
                            {"entered", mode.entered ? MomentJson(*mode.entered) : ordered_json()},
                            {"goal", mode.goal ? MomentJson(*mode.goal) : ordered_json()},
                            {"minutes",
                             {{"played", played ? ordered_json(Rounded(*played)) : ordered_json()},
                              {"elapsed", elapsed ? ordered_json(Rounded(*elapsed)) : ordered_json()}}},
                            {"spend", spend}});
    }
    out["modes"] = modeList;
    ordered_json sampleList = ordered_json::array();
    for (const Sample& sample : samples)
        sampleList.push_back({{"at", MomentJson(sample.at)},
                              {"money", sample.money},
                              {"incomePerMinute", sample.incomePerMinute},
                              {"mode", sample.mode},
                              {"level", sample.level}});
    out["samples"] = sampleList;
    ordered_json eventList = ordered_json::array();
    for (const Event& event : events)
        eventList.push_back({{"kind", KindName(event.kind)},
                             {"at", MomentJson(event.at)},
                             {"mode", event.mode},
                             {"what", event.what},
                             {"money", event.money}});
    out["events"] = eventList;
    return out;
}

} // namespace buzz
