#include "scenes/StatisticsBuilder.h"

#include "platform/Image.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "presentation/StatisticsPanelScript.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Taller than the other windows: nine rows stand in it without scrolling.
constexpr glm::vec2 TallWindow{900.0f, 1400.0f};
constexpr glm::vec2 ListSize{820.0f, 1160.0f};
constexpr float RowHeight = 104.0f;
// Where a row's caption ends and its value begins, as a share of the row's width.
constexpr float CaptionShare = 0.66f;
constexpr float TextInset = 24.0f;

// A row: its caption on the left, its value (returned) on the right.
TextLabel& Row(SceneObject& list, const StatisticsPanelScript::Row& row) {
    SceneObject& face =
        UiKit::Panel(list, std::string(row.name), Box{.size = {ListSize.x, RowHeight}}, RowColor);
    // The list takes the drags over its rows.
    face.Get<Image>()->raycastTarget = false;
    UiKit::Label(face, "Caption", Stretch{.max = {CaptionShare, 1.0f}, .insetMin = {TextInset, 0.0f}},
                 std::string(row.caption), 40.0f, Ink)
        .align = TextAlign::Left;
    TextLabel& value =
        UiKit::Label(face, "Value", Stretch{.min = {CaptionShare, 0.0f}, .insetMax = {TextInset, 0.0f}}, "",
                     NumberText, Ink);
    value.align = TextAlign::Right;
    return value;
}

} // namespace

SceneObject& BuildStatistics(SceneObject& canvas) {
    SceneObject& panel = Modal(canvas, "StatisticsPanel", "Statistics", TallWindow);
    auto& script = panel.Add<StatisticsPanelScript>();
    SceneObject& list = UiKit::Group(panel, "List", Box{.offset = {0.0f, -40.0f}, .size = ListSize});
    ScrollList& scroll = list.Add<ScrollList>();
    scroll.spacing = 20.0f;
    scroll.padding = 20.0f;
    for (std::size_t i = 0; i < StatisticsPanelScript::RowCount; ++i)
        script.values[i] = &Row(list, StatisticsPanelScript::Rows[i]);
    CloseButton(panel, SetShown(&panel, false), TallWindow);
    return panel;
}

} // namespace buzz
