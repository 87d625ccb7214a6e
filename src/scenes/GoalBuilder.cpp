#include "scenes/GoalBuilder.h"

#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// One column per goal; the count and its tick share the column's 216 units, the tick at
// its right end so the last one stays inside the panel.
struct GoalColumn {
    int index;
    std::string name, caption, tickName;
    Ref<TextLabel>& count;
    Ref<SceneObject>& tick;
};

void BuildColumn(SceneObject& goal, const GoalColumn& column) {
    const float x = (static_cast<float>(column.index) + 0.5f) / 3.0f;
    UiKit::Label(goal, column.name + "Caption", Box{.anchor = {x, 0.6f}, .size = {200.0f, 34.0f}},
                 column.caption, 28.0f, Caption);
    column.count = &UiKit::Label(goal, column.name,
                                 Box{.anchor = {x, 0.36f}, .offset = {-20.0f, 0.0f}, .size = {150.0f, 50.0f}},
                                 "", 40.0f);
    SceneObject& mark = Tick(goal, {x, 0.36f}, {78.0f, 0.0f}, 44.0f);
    mark.name = column.tickName;
    column.tick = &mark;
}

} // namespace

Goal BuildGoal(SceneObject& main, CurrencyManager& currency) {
    SceneObject& goal = UiKit::Panel(
        main, "Goal",
        Stretch{.min = {0.0f, 1.0f}, .insetMin = {215.0f, -385.0f}, .insetMax = {215.0f, 185.0f}},
        Color(0.1f, 0.1f, 0.1f, 0.5f));
    goal.Get<Image>()->raycastTarget = false;
    currency.ModeRequirementObj = &goal;
    currency.ModelRequiredFillBar = &UiKit::Bar(
        goal, "Bar",
        Stretch{
            .min = {0.0f, 0.8f}, .max = {1.0f, 0.93f}, .insetMin = {20.0f, 0.0f}, .insetMax = {20.0f, 0.0f}},
        Gold);
    BuildColumn(goal, {0, "Bees", "BEES", "BeeTick", currency.MainBeeCountText, currency.BeeTickImage});
    BuildColumn(goal,
                {1, "Level", "LEVEL", "LevelTick", currency.MainLevelShowText, currency.LevelTickImage});
    BuildColumn(goal, {2, "Hives", "HIVES", "HivesTick", currency.HivesCountText, currency.HivesTickImage});
    SceneObject& cashRequired = UiKit::Group(goal, "CashRequired", Stretch{.max = {1.0f, 0.22f}});
    currency.CashRequiredText = &UiKit::Label(cashRequired, "Text", Stretch{}, "", 34.0f, Gold);
    cashRequired.SetActive(false);
    currency.CashRequiredObj = &cashRequired;
    return {goal, cashRequired};
}

} // namespace buzz
