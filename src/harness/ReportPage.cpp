/*
 * Turns the figures of a finished balance run into SVG charts, an HTML page and a JSON file. The
 * chart functions return text, which Html embeds in the page and Write also saves as separate
 * files. Times in the charts and the table are read through one pointer to member from ClockOf, so
 * a run with breaks is shown by time gone by and others by time played. Write is the one step that
 * touches the disk.
 */
#include "harness/ReportPage.h"

#include "harness/SvgChart.h"

#include <cmath>
#include <fstream>
#include <system_error>

namespace buzz {

namespace {

using Moment = BalanceFigures::Moment;

// SpendChart passes its amounts without names, so this order must match the order of the entries
// in each mode's spend list.
const std::vector<SvgChart::Part> UpgradeParts = {{"speed", "#4e79a7"},
                                                  {"earning", "#f28e2b"},
                                                  {"hiring", "#e15759"},
                                                  {"plant", "#76b7b2"},
                                                  {"flower", "#59a14f"}};

std::string Fixed(double value, int decimals) {
    return SvgChart::Fixed(value, decimals);
}

/// Minutes as a player would say them: "22.4 min", "3.2 h", "2.4 days".
std::string Duration(double minutes) {
    // The limits belong to the larger unit: 120 minutes reads "2.0 h", and 2880 minutes reads
    // "2.00 days".
    if (minutes < 120.0) return Fixed(minutes, 1) + " min";
    if (minutes < 48.0 * 60.0) return Fixed(minutes / 60.0, 1) + " h";
    return Fixed(minutes / 1440.0, 2) + " days";
}

/// The clock a run is judged by: the time played, or with breaks the time gone by.
double Moment::*ClockOf(const BalanceFigures& figures) {
    return figures.idleHours ? &Moment::elapsed : &Moment::played;
}

// The break pattern is appended when idleHours is set, the same condition that switches the clock,
// so the name tells the reader which time is shown.
std::string RunName(const BalanceFigures& figures) {
    std::string name = figures.watchAds ? "bot with ads and boosters" : "default bot, no ads";
    if (figures.idleHours)
        name += ", " + Fixed(figures.visitMinutes, 0) + " min a visit every " + Fixed(*figures.idleHours, 1) +
                " h";
    return name;
}

double SpentIn(const BalanceFigures::Mode& mode) {
    double total = 0.0;
    for (const BalanceFigures::Spend& spend : mode.spend)
        total += spend.money;
    return total;
}

// Counts upgrades gained by ad as well, so this number can be above zero where SpentIn is zero.
long BoughtIn(const BalanceFigures::Mode& mode) {
    long total = 0;
    for (const BalanceFigures::Spend& spend : mode.spend)
        total += spend.bought + spend.byAd;
    return total;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing before the test brings out errors of buffered writes, such as a full disk. A file
    // that failed to open also ends up false here.
    return static_cast<bool>(file.flush());
}

// The text is escaped here, so callers pass it raw. The class aligns numbers to the right.
std::string Cell(std::string_view text, bool number = true) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + SvgChart::Escaped(text) + "</td>";
}

std::string Table(const BalanceFigures& figures) {
    double Moment::*clock = ClockOf(figures);
    std::string html = "<table>\n<tr><th>Apiary</th><th>Level goal</th><th>Arrives at level</th>"
                       "<th>This apiary</th><th>&times; the one before</th><th>Goal met after</th>";
    // This extra header needs the matching cell in the rows below, under the same condition, or
    // the columns shift.
    if (figures.idleHours) html += "<th>Played by then</th>";
    html += "<th>Purchases</th><th>Money spent</th></tr>\n";
    std::optional<double> before;
    for (size_t m = 0; m < figures.modes.size(); ++m) {
        const BalanceFigures::Mode& mode = figures.modes[m];
        // Empty when there is no time to report for this apiary, which the table shows as "not
        // met".
        const std::optional<double> minutes = figures.ModeMinutes(m, clock);
        html += "<tr>" + Cell(mode.name, false) + Cell(std::to_string(mode.levelGoal));
        html += mode.entered ? Cell(std::to_string(mode.arrivalLevel)) : Cell("");
        html += Cell(minutes ? Duration(*minutes) : "not met");
        // Needs a time for this row and a positive one for the row before: 30 minutes after 20
        // gives 1.50.
        html += Cell(minutes && before && *before > 0.0 ? Fixed(*minutes / *before, 2) : "");
        // This is the moment of the goal on the run's clock, while the column for this apiary
        // holds the time spent in it.
        html += Cell(mode.goal ? Duration((*mode.goal).*clock) : "");
        if (figures.idleHours) html += Cell(mode.goal ? Duration(mode.goal->played) : "");
        html += Cell(std::to_string(BoughtIn(mode))) + Cell(SvgChart::Short(SpentIn(mode))) + "</tr>\n";
        // An apiary without a time clears this, so the next row's ratio stays blank instead of
        // comparing across the gap.
        before = minutes;
    }
    return html + "</table>\n";
}

} // namespace

std::string ReportPage::TimeToGoalChart(const BalanceFigures& figures) {
    double Moment::*clock = ClockOf(figures);
    std::vector<SvgChart::Bar> bars;
    for (size_t m = 0; m < figures.modes.size(); ++m) {
        const std::optional<double> minutes = figures.ModeMinutes(m, clock);
        // An unmet goal still gets a bar, of length 0 and labelled "not met", so the apiaries keep
        // their places.
        bars.push_back(
            {figures.modes[m].name, minutes.value_or(0.0), minutes ? Duration(*minutes) : "not met"});
    }
    return SvgChart::Bars("Time in each apiary up to its goal (" + RunName(figures) + ")", bars);
}

std::string ReportPage::MoneyChart(const BalanceFigures& figures) {
    double Moment::*clock = ClockOf(figures);
    SvgChart::Series money{"money", "#2a6fdb", {}}, income{"income per minute", "#d9480f", {}};
    // Both series take their times from the same samples, so their points line up.
    for (const BalanceFigures::Sample& sample : figures.samples) {
        money.points.push_back({sample.at.*clock, sample.money});
        income.points.push_back({sample.at.*clock, sample.incomePerMinute});
    }
    std::vector<SvgChart::Mark> marks;
    for (const BalanceFigures::Event& event : figures.events) {
        // Purchases go to lane 0 and level-ups to lane 1; other kinds of event get no mark. A
        // purchase without a positive price is described as "by ad".
        if (event.kind == BalanceFigures::Event::Kind::Purchase)
            marks.push_back({event.at.*clock, 0, "#8a8f98",
                             event.what +
                                 (event.money > 0.0 ? " for " + SvgChart::Short(event.money) : " by ad") +
                                 " at " + Duration(event.at.*clock)});
        else if (event.kind == BalanceFigures::Event::Kind::LevelUp)
            marks.push_back(
                {event.at.*clock, 1, "#e8912d", "level " + event.what + " at " + Duration(event.at.*clock)});
    }
    std::vector<SvgChart::Band> bands;
    for (size_t m = 0; m < figures.modes.size(); ++m) {
        // Stops at the first apiary not entered, which relies on the modes being entered in list
        // order.
        if (!figures.modes[m].entered) break;
        // A band ends where the next apiary was entered, or at the end of the run for the last one
        // reached. Entries at 0 and 30 in a run of 100 give 0 to 30 and 30 to 100.
        const double to = m + 1 < figures.modes.size() && figures.modes[m + 1].entered
                              ? (*figures.modes[m + 1].entered).*clock
                              : figures.end.*clock;
        bands.push_back({(*figures.modes[m].entered).*clock, to, figures.modes[m].name});
    }
    return SvgChart::OverTime("Money and income per minute (log scale, " + RunName(figures) + ")",
                              {money, income}, marks, {{"purchase", "#8a8f98"}, {"level-up", "#e8912d"}},
                              bands);
}

std::string ReportPage::SpendChart(const BalanceFigures& figures) {
    std::vector<SvgChart::Stack> stacks;
    for (const BalanceFigures::Mode& mode : figures.modes) {
        // The amounts are added below in the order of the spend list; the total is just a caption.
        SvgChart::Stack stack{mode.name, {}, SvgChart::Short(SpentIn(mode)) + " in all"};
        for (const BalanceFigures::Spend& spend : mode.spend)
            stack.values.push_back(spend.money);
        stacks.push_back(stack);
    }
    return SvgChart::Shares("What the money went on, per apiary", UpgradeParts, stacks);
}

std::string ReportPage::Html(const BalanceFigures& figures) {
    double Moment::*clock = ClockOf(figures);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Buzzwork balance report</title>\n<style>\n"
        "body{font-family:Helvetica,Arial,sans-serif;margin:24px;color:#222;max-width:940px}\n"
        "table{border-collapse:collapse;margin:12px 0 24px}th,td{padding:4px 10px;border-bottom:1px solid "
        "#ddd}\n"
        "th{text-align:left;background:#f3f3f3}td.n{text-align:right}svg{display:block;margin:8px 0 24px}\n"
        "</style>\n</head>\n<body>\n<h1>Buzzwork balance report</h1>\n<p>";
    // The run name and message are escaped because they go into the page as text. Durations
    // consist of digits and units and need no escaping.
    html += SvgChart::Escaped(RunName(figures)) + ": " + SvgChart::Escaped(figures.message) + " after " +
            Duration(figures.end.*clock);
    // With breaks the time above is the time gone by, so the time really played is added here.
    if (figures.idleHours)
        html +=
            " (" + Duration(figures.end.played) + " played in " + std::to_string(figures.visits) + " visits)";
    html += "; " + std::to_string(figures.purchases) + " purchases, " + std::to_string(figures.adsWatched) +
            " ads watched.</p>\n";
    html += Table(figures);
    html += TimeToGoalChart(figures) + MoneyChart(figures) + SpendChart(figures);
    return html + "<p>The figures are in report.json next to this page.</p>\n</body>\n</html>\n";
}

// Returns nothing on success and a readable message on failure, so a caller must treat a value as
// the error.
std::optional<std::string> ReportPage::Write(const BalanceFigures& figures,
                                             const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
    // The texts are built before the first file is opened, so a failure while building them leaves
    // the existing files alone.
    const std::pair<const char*, std::string> files[] = {
        {"report.json", figures.ToJson().dump(1) + "\n"},
        {TimeToGoalFile, TimeToGoalChart(figures)},
        {MoneyFile, MoneyChart(figures)},
        {SpendFile, SpendChart(figures)},
        {"report.html", Html(figures)},
    };
    // Stops at the first file that fails; those written before it stay in the folder.
    for (const auto& [name, text] : files)
        if (!WriteFile(folder / name, text)) return "cannot write " + (folder / name).string();
    return std::nullopt;
}

} // namespace buzz
