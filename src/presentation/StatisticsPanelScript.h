// The statistics panel's values: filled when the panel opens and again while it shows,
// at the end of every frame in which a count changed or another second was played (so an
// open panel costs nothing between its changes, and shows what the frame counted). The rows and their
// captions are listed here once; the scene builds a row per entry and gives each its value label.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace buzz {

class Statistics;
class TextLabel;

class StatisticsPanelScript : public Behaviour {
  public:
    struct Row {
        /// The row object's name under the panel's list.
        std::string_view name;
        std::string_view caption;
    };
    static constexpr std::size_t RowCount = 9;
    /// The rows from the top: time played, drops, money earned, bees hired, upgrades
    /// bought, levels reached, apiaries completed, ads watched, best per minute.
    static const std::array<Row, RowCount> Rows;

    /// Each row's value label, in the order of Rows; set by the scene.
    std::array<Ref<TextLabel>, RowCount> values;

    /// The texts the rows show for `statistics`, in the order of Rows: the time as hours,
    /// minutes and seconds, money in its short form ("1.2 K"), counts as they are.
    static std::array<std::string, RowCount> Texts(const Statistics& statistics);
    /// Played time as the panel shows it: "42 s", "12 min 05 s", "3 h 07 min", "2 d 04 h".
    static std::string TimeText(long long seconds);

  protected:
    void OnActivate() override { Refresh(); }
    void OnLateFrame() override;

  private:
    void Refresh();

    std::uint64_t shownChanges_ = 0;
    long long shownSeconds_ = -1;
};

} // namespace buzz
