// The names by which the game asks the renderer for a look: shape names of named world
// shapes (ShapeRenderer::shapeName) and interface pictures (Image::picture). The renderer
// dispatches on exactly these constants.
#pragma once
#include <string_view>

namespace buzz::ShapeName {

inline constexpr std::string_view Bee = "bee";
inline constexpr std::string_view Queen = "queen";
inline constexpr std::string_view Hive = "hive";
inline constexpr std::string_view Plant = "plant";
inline constexpr std::string_view Flower = "flower";
inline constexpr std::string_view Egg = "egg";
inline constexpr std::string_view HoneyDrop = "honeydrop";
inline constexpr std::string_view Jar = "jar";
inline constexpr std::string_view Conveyor = "conveyor";
inline constexpr std::string_view Roller = "roller";
inline constexpr std::string_view Shelf = "shelf";
/// Always drawn behind everything else.
inline constexpr std::string_view Background = "background";

// What stands around an apiary; drawn in front of the backdrop and behind the apiary.
inline constexpr std::string_view Bush = "bush";
inline constexpr std::string_view Fence = "fence";
inline constexpr std::string_view OrchardTree = "orchardtree";
inline constexpr std::string_view LavenderRow = "lavenderrow";
inline constexpr std::string_view Dune = "dune";
inline constexpr std::string_view Cactus = "cactus";
inline constexpr std::string_view Pine = "pine";
/// Flakes drifting down across its whole rectangle.
inline constexpr std::string_view Snowfall = "snowfall";

} // namespace buzz::ShapeName

namespace buzz::Picture {

inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Cash = "Cash";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Honey = "Honey";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Tick = "Tick";
inline constexpr std::string_view Cross = "Cross";
inline constexpr std::string_view Close = "Close";
inline constexpr std::string_view Lock = "Lock";
inline constexpr std::string_view Hexagon = "Hexagon";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Plus = "Plus";
inline constexpr std::string_view Alert = "Alert";
/// The settings' switches, each drawn on and off (struck through).
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view SoundOff = "SoundOff";
inline constexpr std::string_view MusicOn = "MusicOn";
inline constexpr std::string_view MusicOff = "MusicOff";
inline constexpr std::string_view VibrationOn = "VibrationOn";
inline constexpr std::string_view VibrationOff = "VibrationOff";
/// A mode's emblem: a big honeycomb cell with two small ones.
inline constexpr std::string_view Honeycomb = "Honeycomb";
/// Card backgrounds of the mode buttons; they fill the whole rectangle.
inline constexpr std::string_view ModeLocked = "ModeLocked";
inline constexpr std::string_view ModeUnlocked = "ModeUnlocked";
/// Little views of the apiaries' surroundings for the mode cards: sky, ground and the
/// place's own scenery.
inline constexpr std::string_view PlaceMeadow = "PlaceMeadow";
inline constexpr std::string_view PlaceOrchard = "PlaceOrchard";
inline constexpr std::string_view PlaceLavender = "PlaceLavender";
inline constexpr std::string_view PlaceDesert = "PlaceDesert";
inline constexpr std::string_view PlaceSnow = "PlaceSnow";
/// A loading screen's backdrop: its colour over the whole rectangle.
inline constexpr std::string_view Loading = "Loading";
/// Nothing of its own: an image that shows only the shine its material slides across it.
inline constexpr std::string_view Shine = "Shine";
/// Pale rays of light fanning out behind a prize; a slow turn makes them glitter.
inline constexpr std::string_view Sunburst = "Sunburst";

} // namespace buzz::Picture

namespace buzz::EffectName {

/// Coins flying out of a delivered drop; drawn in gold.
inline constexpr std::string_view CoinBurst = "CoinBurst";
inline constexpr std::string_view CashBurst = "CashBurst";
inline constexpr std::string_view Fireworks = "Fireworks";
inline constexpr std::string_view Confetti = "Confetti";
/// A new bee hatching from its egg.
inline constexpr std::string_view HatchEffect = "HatchEffect";
inline constexpr std::string_view FullJar = "FullJar";
inline constexpr std::string_view Sparkle = "Sparkle";
/// Trails behind a bee that was tapped or boosted.
inline constexpr std::string_view TapTrail = "TapTrail";
inline constexpr std::string_view BoostTrail = "BoostTrail";

} // namespace buzz::EffectName
