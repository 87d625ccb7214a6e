// The top bar: the money with the income under it, the cash with the store's button, the
// level and its bar, and the two dimmings that block it while the level-up or the
// extra-bee offer is open.
#pragma once

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct TopBar {
    SceneObject& bar;
    /// Dims the bar while the level-up panel is open.
    SceneObject& levelUpBlocker;
    /// Dims the bar while the extra-bee offer is open.
    SceneObject& offerBlocker;
};

TopBar BuildTopBar(SceneObject& main, const GamePlayManagers& managers);

} // namespace buzz
