#include "presentation/SoundScript.h"

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/StaticReset.h"
#include "platform/World.h"
#include "presentation/BackgroundSoundScript.h"

namespace buzz {

SoundScript* SoundScript::instance = nullptr;

namespace {

const StaticReset resetInstance{[] { SoundScript::instance = nullptr; }};

PreferenceStore& Store() {
    return Application::Current()->Preferences();
}

void Show(const Ref<Image>& icon, const std::string& picture) {
    if (icon) icon->picture = picture;
}

/// Flips a stored switch, saves the store and returns whether it is on now.
bool Flip(std::string_view key) {
    const bool on = !SoundScript::IsOn(key);
    Store().SetInt(key, on ? 0 : 1);
    Store().Save();
    return on;
}

} // namespace

bool SoundScript::IsOn(std::string_view key) {
    return Store().GetInt(key) == 0;
}

void SoundScript::OnCreate() {
    instance = this;
}

void SoundScript::OnRemove() {
    if (instance == this) instance = nullptr;
}

SoundSource* SoundScript::Music() const {
    if (BackgroundMusic) return BackgroundMusic.Get();
    // The scene's own music object removes itself when an earlier one survives.
    BackgroundSoundScript* survivor = BackgroundSoundScript::Instance;
    return survivor ? survivor->BackgroundMusic.Get() : nullptr;
}

void SoundScript::StartBuzz() const {
    if (AmbientBuzz && !AmbientBuzz->IsPlaying()) AmbientBuzz->Play();
}

void SoundScript::OnStart() {
    Show(VibrationIcon, IsOn(VibrationKey) ? VibrationOn : VibrationOff);
    Show(SoundIcon, IsOn(SoundKey) ? SoundOn : SoundOff);
    if (IsOn(SoundKey)) StartBuzz();
    SoundSource* music = Music();
    if (!IsOn(MusicKey)) {
        if (music) music->Stop();
        Show(MusicIcon, MusicOff);
    } else {
        // Already playing from an earlier scene: it goes on instead of starting over.
        if (music && !music->IsPlaying()) music->Play();
        Show(MusicIcon, MusicOn);
    }
}

void SoundScript::PlaySoundFunction(int index) {
    if (!IsOn(SoundKey)) return;
    if (index < 0 || index >= static_cast<int>(soundClips.size())) {
        Log::Warning("No sound effect " + std::to_string(index));
        return;
    }
    const SoundClips& entry = soundClips[static_cast<size_t>(index)];
    if (entry.audioClip.empty() || !EffectSource) return;
    EffectSource->clip = entry.audioClip;
    EffectSource->Play();
}

void SoundScript::PlayVibrationFunction() {
    if (IsOn(VibrationKey)) Application::Current()->Audio().Vibrate();
}

void SoundScript::PlayDeliveryFunction() {
    if (!IsOn(SoundKey) || !DeliveryClick) return;
    const double now = GetWorld().Time();
    // A little slack, so a gap of exactly a quarter second in frames summed up still clicks.
    if (now - lastDeliveryClick_ < DeliveryClickGap - 1e-6) return;
    lastDeliveryClick_ = now;
    DeliveryClick->Play();
}

void SoundScript::SoundFunction() {
    const bool on = Flip(SoundKey);
    Show(SoundIcon, on ? SoundOn : SoundOff);
    // An effect already playing plays out; the buzz loops, so it follows the switch at once.
    if (on)
        StartBuzz();
    else if (AmbientBuzz)
        AmbientBuzz->Stop();
}

void SoundScript::MusicFunction() {
    const bool on = Flip(MusicKey);
    SoundSource* music = Music();
    if (on) {
        if (music) music->Play();
    } else if (music) {
        music->Stop();
    }
    Show(MusicIcon, on ? MusicOn : MusicOff);
}

void SoundScript::VibrationFunction() {
    const bool on = Flip(VibrationKey);
    Show(VibrationIcon, on ? VibrationOn : VibrationOff);
}

} // namespace buzz
