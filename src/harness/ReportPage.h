// The balance report on disk: report.json with the figures, the charts as SVG files and
// report.html, which shows the table and the same charts inline and needs no script and
// no network.
#pragma once
#include "harness/BalanceFigures.h"

#include <filesystem>
#include <optional>
#include <string>

namespace buzz {

class ReportPage {
  public:
    /// The chart files next to the page, by name.
    static constexpr const char* TimeToGoalFile = "time-to-goal.svg";
    static constexpr const char* MoneyFile = "money.svg";
    static constexpr const char* SpendFile = "spend.svg";

    /// Writes every file of the report into `folder`, made when missing; an error text
    /// naming the file when one cannot be written.
    static std::optional<std::string> Write(const BalanceFigures& figures,
                                            const std::filesystem::path& folder);

    static std::string TimeToGoalChart(const BalanceFigures& figures);
    static std::string MoneyChart(const BalanceFigures& figures);
    static std::string SpendChart(const BalanceFigures& figures);
    static std::string Html(const BalanceFigures& figures);
};

} // namespace buzz
