/*
 * Registers the synthesized clips with the audio device, builds the sound sources that play them
 * and connects game events to the sounds. Sources refer to clips by name, so InstallClips has to
 * have run for those names to be known; BuildMusic calls it, BuildManager doesn't. WireSceneSounds
 * comes after the jars and wheels are built, as it works on those it finds in the world.
 */
#include "scenes/SoundBuilder.h"

#include "apiary/FillJarScript.h"
#include "platform/Application.h"
#include "platform/ArtNames.h"
#include "platform/AudioDevice.h"
#include "platform/PrizeWheel.h"
#include "platform/ToneSynth.h"
#include "platform/World.h"
#include "presentation/BackgroundSoundScript.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"
#include "scenes/SoundContent.h"

namespace buzz::SoundBuilder {

namespace {

SoundSource& Source(SceneObject& object, const std::string& clip, float volume, bool loop) {
    SoundSource& source = object.Add<SoundSource>();
    source.clip = clip;
    source.volume = volume;
    source.loop = loop;
    return source;
}

} // namespace

// Names the device already has are skipped, so a repeated call makes no clip twice. A changed
// recipe under an old name therefore doesn't replace the clip. An inaudible device still gets
// every name, with no samples.
void InstallClips(const SoundContent& sounds) {
    AudioDevice& audio = Application::Current()->Audio();
    // Made here from oscillators and envelopes (platform/ToneSynth): the game ships no
    // sound file, only the recipes in content/sounds.json. An output nobody hears (the
    // sim's recorder) is spared the making.
    for (const auto& [name, recipe] : sounds.clips)
        if (!audio.HasClip(name))
            audio.AddClip(name,
                          audio.Audible() ? Synthesize(recipe, sounds.sampleRate) : std::vector<float>(),
                          sounds.sampleRate);
}

void BuildMusic(World& world, const SoundContent& sounds) {
    InstallClips(sounds);
    SceneObject& object = world.Create("BackgroundMusic");
    BackgroundSoundScript& music = object.Add<BackgroundSoundScript>();
    music.BackgroundMusic = &Source(object, sounds.music, sounds.musicVolume, true);
}

SoundScript& BuildManager(World& world, SceneObject& parent, const SoundContent& sounds) {
    SceneObject& object = world.Create("SoundManager", &parent);
    SoundScript& sound = object.Add<SoundScript>();
    sound.EffectSource = &Source(object, {}, sounds.effectsVolume, false);
    // The buzz and the delivery click have child objects and sources of their own, so each keeps
    // its clip, volume and loop flag apart from the source of the effects.
    sound.AmbientBuzz = &Source(world.Create("Buzz", &object), sounds.ambient, sounds.ambientVolume, true);
    sound.DeliveryClick =
        &Source(world.Create("DeliveryClick", &object), sounds.delivery, sounds.deliveryVolume, false);
    // The entries keep the order of sounds.effects, and each uses the clip's name for both of its
    // values.
    for (const std::string& clip : sounds.effects)
        sound.soundClips.push_back({clip, clip});
    sound.SoundOn = Picture::SoundOn;
    sound.SoundOff = Picture::SoundOff;
    sound.MusicOn = Picture::MusicOn;
    sound.MusicOff = Picture::MusicOff;
    sound.VibrationOn = Picture::VibrationOn;
    sound.VibrationOff = Picture::VibrationOff;
    return sound;
}

void WireSceneSounds(World& world, SoundScript& sound) {
    const Ref<SoundScript> manager(&sound);
    // A jar made after this call stays silent, and a second call would add another listener to
    // each jar and wheel. The listeners hold a Ref and test it, so a delivery after the manager is
    // gone does nothing.
    for (FillJarScript* jar : world.FindComponents<FillJarScript>(true))
        jar->delivered.Add([manager] {
            if (manager) manager->PlayDeliveryFunction();
        });
    // The listener ignores its argument, so every landing brings the same sound and vibration,
    // whatever the slot.
    for (PrizeWheel* wheel : world.FindComponents<PrizeWheel>(true))
        wheel->AddLandedListener([manager](int) {
            if (!manager) return;
            manager->PlaySoundFunction(SoundClipIndex::Prize);
            manager->PlayVibrationFunction();
        });
}

} // namespace buzz::SoundBuilder
