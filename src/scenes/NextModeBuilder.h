// The panel that celebrates a finished apiary: what it achieved (bees, level, money)
// and the button that moves on to the next one.
#pragma once

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct NextMode {
    SceneObject& panel;
    SceneObject& nextButton;
};

NextMode BuildNextMode(SceneObject& canvas, const GamePlayManagers& managers);

} // namespace buzz
