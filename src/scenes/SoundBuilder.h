// The game's sound: makes the clips of content/sounds.json once per sound output (the
// game's own synthesizer, no sound files), the music object every scene carries, and
// the game scene's sound manager with its buzz and delivery sources.
#pragma once

namespace buzz {

class SceneObject;
class SoundScript;
class World;
struct SoundContent;

namespace SoundBuilder {

/// Adds to the application's sound output every clip of `sounds` it does not have yet.
void InstallClips(const SoundContent& sounds);
/// The scene's music object (see BackgroundSoundScript); installs the clips first.
void BuildMusic(World& world, const SoundContent& sounds);
/// The sound manager under `parent`, its effect table filled from `sounds`.
SoundScript& BuildManager(World& world, SceneObject& parent, const SoundContent& sounds);
/// Sounds of the built scene's own events: a click per honey delivery, and the prize
/// wheel's landing, which also vibrates.
void WireSceneSounds(World& world, SoundScript& sound);

} // namespace SoundBuilder

} // namespace buzz
