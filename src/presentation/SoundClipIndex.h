// Indexes of the sound manager's effects, in the order of the "effects" list of
// content/sounds.json.
#pragma once

namespace buzz::SoundClipIndex {

/// A button's click.
inline constexpr int Tap = 0;
/// A reward collected: the level-up, the extra bee, the offline earnings, the wheel's prize.
inline constexpr int Collect = 1;
/// The prize wheel comes to rest.
inline constexpr int Prize = 2;

} // namespace buzz::SoundClipIndex
