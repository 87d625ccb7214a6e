// The buttons beside the goal display: the mode selection and the settings on either
// side, and the prize wheel's two buttons (watch an ad, then spin) under the settings.
#pragma once

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct SideButtons {
    SceneObject& modes;
    SceneObject& settings;
    SceneObject& wheelAd;
    SceneObject& wheel;
};

/// `modeScreen` and `settings` are the windows the first two buttons open.
SideButtons BuildSideButtons(SceneObject& main, SceneObject& modeScreen, SceneObject& settings,
                             const GamePlayManagers& managers);

} // namespace buzz
