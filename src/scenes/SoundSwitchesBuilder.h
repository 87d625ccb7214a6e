// The row of the three sound switches (sound effects, music, vibration): a thumb-sized
// button each, showing its on or off icon, with its name under it. The row's place is
// the caller's; the switches fill it from the left.
#pragma once
#include <glm/glm.hpp>

namespace buzz {

/// The room the row takes: three switches with their names, design units.
inline constexpr glm::vec2 SoundSwitchesSize{708.0f, 230.0f};

class SceneObject;
class SoundScript;

struct SoundSwitches {
    SceneObject& soundButton;
    SceneObject& musicButton;
    SceneObject& vibrationButton;
};

/// Fills `row` (at least SoundSwitchesSize) and hands the icons to `sound`.
SoundSwitches BuildSoundSwitches(SceneObject& row, SoundScript& sound);

} // namespace buzz
