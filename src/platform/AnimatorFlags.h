// The animator flag names that the game sets and the renderer reads. Both sides spell them
// through these constants, so a flag only one side knows cannot slip in unnoticed.
#pragma once
#include <string_view>

namespace buzz::AnimatorFlag {

/// A steady pulse while set (a button inviting a tap); "Stop" ends it.
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Stop = "Stop";
/// A shake from side to side while set, or a short one per trigger.
inline constexpr std::string_view Animate = "Animate";
/// Press feedback: shrink while "ScaleDown", back to full size on "ScaleUp".
inline constexpr std::string_view ScaleUp = "ScaleUp";
inline constexpr std::string_view ScaleDown = "ScaleDown";
/// The conveyor belt runs while "Move" and stands on "Stay".
inline constexpr std::string_view Move = "Move";
inline constexpr std::string_view Stay = "Stay";
/// A slow swell calling for attention (the level-up collect button).
inline constexpr std::string_view Pulse = "Pulse";

} // namespace buzz::AnimatorFlag
