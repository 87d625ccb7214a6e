#include "scenes/GoalBuilder.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// One column per goal, a third of the panel each: the caption over the count, the
// count's tick at the column's right end so the last one stays inside the panel.
struct GoalColumn {
    int index;
    std::string name, caption, tickName;
    Ref<TextLabel>& count;
    Ref<SceneObject>& tick;
};

void BuildColumn(SceneObject& goal, const GoalColumn& column) {
    const float x = (static_cast<float>(column.index) + 0.5f) / 3.0f;
    UiKit::Label(goal, column.name + "Caption",
                 Box{.anchor = {x, 1.0f}, .offset = {0.0f, -76.0f}, .size = {200.0f, 40.0f}}, column.caption,
                 MinText, Caption);
    column.count = &UiKit::Label(
        goal, column.name, Box{.anchor = {x, 1.0f}, .offset = {-22.0f, -136.0f}, .size = {160.0f, 60.0f}}, "",
        NumberText);
    SceneObject& mark = Tick(goal, {x, 1.0f}, {80.0f, -136.0f}, 44.0f);
    mark.name = column.tickName;
    column.tick = &mark;
}

} // namespace

Goal BuildGoal(SceneObject& main, CurrencyManager& currency) {
    // Between the side buttons, under the top bar.
    constexpr float besideButtons = 215.0f;
    SceneObject& goal = UiKit::Panel(main, "Goal",
                                     Stretch{.min = {0.0f, 1.0f},
                                             .insetMin = {besideButtons, -GoalBottom},
                                             .insetMax = {besideButtons, TopBarHeight + MinGap}},
                                     GoalColor);
    goal.Get<Image>()->raycastTarget = false;
    // Shaken by a flick towards a locked apiary.
    goal.Add<Animator>();
    currency.ModeRequirementObj = &goal;
    currency.ModelRequiredFillBar = &UiKit::Bar(
        goal, "Bar", Stretch{.min = {0.0f, 1.0f}, .insetMin = {20.0f, -38.0f}, .insetMax = {20.0f, 16.0f}},
        Gold);
    BuildColumn(goal, {0, "Bees", "BEES", "BeeTick", currency.MainBeeCountText, currency.BeeTickImage});
    BuildColumn(goal,
                {1, "Level", "LEVEL", "LevelTick", currency.MainLevelShowText, currency.LevelTickImage});
    BuildColumn(goal, {2, "Hives", "HIVES", "HivesTick", currency.HivesCountText, currency.HivesTickImage});
    SceneObject& cashRequired =
        UiKit::Group(goal, "CashRequired", Stretch{.insetMin = {20.0f, 8.0f}, .insetMax = {20.0f, 184.0f}});
    currency.CashRequiredText = &UiKit::Label(cashRequired, "Text", Stretch{}, "", NumberText, Gold);
    cashRequired.SetActive(false);
    currency.CashRequiredObj = &cashRequired;
    return {goal, cashRequired};
}

} // namespace buzz
