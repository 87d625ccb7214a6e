// The level-up: the collect button that shows on the top bar once a level is complete, and
// the panel it opens (the reward, collect, collect twice for an ad, collect several times
// for cash, close).
#pragma once

namespace buzz {

struct GamePlayManagers;
class SceneObject;
struct TopBar;

struct LevelUp {
    SceneObject& panel;
    SceneObject& closeButton;
    /// On the top bar; hidden until a level is complete.
    SceneObject& collectButton;
};

LevelUp BuildLevelUp(SceneObject& canvas, const TopBar& topBar, const GamePlayManagers& managers);

} // namespace buzz
