// The sound manager of the game scene: plays the effects by index on its own voice,
// vibrates once on request, and flips the three stored switches (sound, music, vibration)
// with their icons. Besides the effects it keeps the bees' quiet buzz looping and clicks
// for honey deliveries, both silenced with the effects; the music is the surviving music
// object's (see BackgroundSoundScript).
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SoundSource.h"
#include "presentation/SoundClips.h"

#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class Image;

class SoundScript : public Behaviour {
  public:
    /// Stored switches: 0 (also when missing) on, anything else off.
    static constexpr std::string_view SoundKey = "Sound";
    static constexpr std::string_view MusicKey = "Music";
    static constexpr std::string_view VibrationKey = "Vibration";
    /// Shortest time between two delivery clicks, seconds.
    static constexpr double DeliveryClickGap = 0.25;

    /// The scene's sound manager; null while none is created.
    static SoundScript* instance;
    Ref<Image> SoundIcon, MusicIcon, VibrationIcon;
    /// Picture names of each switch's icon for on and off.
    std::string MusicOn, MusicOff, SoundOn, SoundOff, VibrationOn, VibrationOff;
    /// The music's source; when missing, the surviving music object's.
    Ref<SoundSource> BackgroundMusic;
    std::vector<SoundClips> soundClips;
    /// This object's own source, through which the effects play.
    Ref<SoundSource> EffectSource;
    /// The bees' buzz, looping while sound is on; may be missing.
    Ref<SoundSource> AmbientBuzz;
    /// The click of a honey delivery; may be missing.
    Ref<SoundSource> DeliveryClick;

    void PlaySoundFunction(int index);
    void PlayVibrationFunction();
    void SoundFunction();
    void MusicFunction();
    void VibrationFunction();
    /// One delivery's click, unless one played less than DeliveryClickGap ago or sound is off.
    void PlayDeliveryFunction();

    /// Whether a stored switch reads on.
    static bool IsOn(std::string_view key);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    SoundSource* Music() const;
    void StartBuzz() const;

    double lastDeliveryClick_ = -1.0e9;
};

} // namespace buzz
