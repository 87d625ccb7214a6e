// What content/sounds.json holds: the recipe of every clip the game plays (made by the
// game's own synthesizer, see platform/ToneSynth), the effect table by index (1 is the
// collected reward), which clips are the tune, the bees' buzz and the delivery click,
// and the volume of each. A bad file is reported once and the game plays silently.
#pragma once
#include "platform/ToneSynth.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace buzz {

class TextResources;

struct SoundContent {
    /// Rate the clips are made at, Hz. Default 22050.
    int sampleRate = 22050;
    /// Clip names of the effects, by index.
    std::vector<std::string> effects;
    std::string music, ambient, delivery;
    /// Volumes of the effects, the tune, the buzz and the delivery click, 0..1.
    float effectsVolume = 0.6f, musicVolume = 0.35f, ambientVolume = 0.12f, deliveryVolume = 0.25f;
    /// Every clip by name, in the file's order.
    std::vector<std::pair<std::string, ToneRecipe>> clips;

    const ToneRecipe* Recipe(std::string_view name) const;

    /// Parses a sounds text; on failure nothing, and `error` says what and where.
    static std::optional<SoundContent> Parse(std::string_view text, std::string& error);
    /// The text resource "sounds"; a missing or bad one gives a warning and no sounds.
    static SoundContent Load(const TextResources& texts);
};

} // namespace buzz
