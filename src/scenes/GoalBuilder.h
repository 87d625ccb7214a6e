// The goal display under the top bar: the mode's progress bar, a column each for bees,
// level and hives (caption, count, tick), and the cash still required.
#pragma once

namespace buzz {

class CurrencyManager;
class SceneObject;

struct Goal {
    SceneObject& panel;
    SceneObject& cashRequired;
};

Goal BuildGoal(SceneObject& main, CurrencyManager& currency);

} // namespace buzz
