/*
 * Turns the text resource "sounds" into a SoundContent, or into a default one without clips when
 * the text is missing or bad. Load fetches the text and Parse walks its JSON from the root down:
 * clips, their parts, the notes of each part, then the names and volumes. One Reader goes along
 * the whole way; a helper that meets a bad value reports it there, returns a filler and lets the
 * walk go on. So nothing read counts until the end of Parse, where a single recorded problem
 * discards the whole content.
 */
#include "scenes/SoundContent.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cmath>

namespace buzz {

namespace {

using nlohmann::json;

// Reads fields and remembers the first problem with the path where it lies.
class Reader {
  public:
    std::string error;

    void Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
    }
    // A missing key quietly gives `fallback`, which is not itself checked against the range; a
    // wrong type or a value out of range is a problem. The comparison is made in double, before
    // the value is narrowed to float.
    float Number(const json& object, const char* key, const std::string& where, float fallback, float min,
                 float max) {
        if (!object.contains(key)) return fallback;
        const json& value = object[key];
        if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
            Fail(where + "." + key, "needs a number from " + Short(min) + " to " + Short(max));
            return fallback;
        }
        return value.get<float>();
    }
    // The name is required, unlike the fields read by Number. The empty string returned on failure
    // is passed over by the recipe check in Parse.
    std::string Name(const json& object, const char* key, const std::string& where) {
        if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().empty()) {
            Fail(where + "." + key, "needs a clip name");
            return {};
        }
        return object[key].get<std::string>();
    }

  private:
    // std::to_string writes six decimals, so 30 comes as "30.000000" and is cut to "30." and then
    // "30". The point stops the loop, which keeps the zeros of a whole number such as 8000.
    static std::string Short(float v) {
        std::string text = std::to_string(v);
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

/// "A4" is 440 Hz; a sharp or flat follows the letter ("F#3", "Bb5"). Nothing for a bad name.
std::optional<float> NoteHz(const std::string& name) {
    // Semitones above C, where an octave begins: A and B come first by letter but stand at 9 and
    // 11.
    static constexpr std::array<int, 7> semitones{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = semitones[static_cast<size_t>(name[0] - 'A')];
    size_t at = 1;
    // The index steps past the sharp or flat. For "A#" it then equals the length, and the size
    // test below rejects the name before a digit is looked for.
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
    const int octave = name[at] - '0';
    // Semitones from A4, twelve to an octave: "C5" gives 0 - 9 + 12 = 3, hence 440 * 2^(3/12),
    // about 523.25 Hz. A flat may cross the octave's start: "Cb4" gives -1 - 9 + 0 = -10, which is
    // B3.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

float Pitch(Reader& in, const json& value, const std::string& where) {
    if (value.is_number() && value.get<double>() >= 20.0 && value.get<double>() <= 20000.0)
        return value.get<float>();
    if (value.is_string())
        if (const std::optional<float> hz = NoteHz(value.get<std::string>())) return *hz;
    in.Fail(where, "needs a pitch: Hz from 20 to 20000 or a note name such as \"C5\"");
    return 440.0f;
}

// The places are fixed, so a level can be given only after an end pitch: ["A4", 0.5, 0.25, "A5",
// 0.8] reads as 440 Hz, start 0.5, length 0.25, end pitch 880 Hz, level 0.8.
ToneNote ReadNote(Reader& in, const json& value, const std::string& where, float clipSeconds) {
    ToneNote note;
    if (!value.is_array() || value.size() < 3 || value.size() > 5 || !value[1].is_number() ||
        !value[2].is_number()) {
        in.Fail(where, "needs [pitch, start, length] with an optional end pitch and level");
        return note;
    }
    note.hz = Pitch(in, value[0], where);
    note.start = value[1].get<float>();
    note.length = value[2].get<float>();
    // The small slack forgives float rounding in the sum for a note that ends exactly with its
    // clip.
    if (note.start < 0.0f || note.length <= 0.0f || note.start + note.length > clipSeconds + 1e-4f)
        in.Fail(where, "starts or ends outside its clip");
    if (value.size() >= 4) note.endHz = Pitch(in, value[3], where);
    if (value.size() == 5) {
        if (!value[4].is_number() || value[4].get<double>() < 0.0 || value[4].get<double>() > 1.0)
            in.Fail(where, "needs a level from 0 to 1");
        else
            note.level = value[4].get<float>();
    }
    return note;
}

Wave ReadWave(Reader& in, const json& part, const std::string& where) {
    static const std::array<std::pair<const char*, Wave>, 5> waves{{{"sine", Wave::Sine},
                                                                    {"triangle", Wave::Triangle},
                                                                    {"square", Wave::Square},
                                                                    {"saw", Wave::Saw},
                                                                    {"noise", Wave::Noise}}};
    if (part.contains("wave") && part["wave"].is_string())
        for (const auto& [name, wave] : waves)
            if (part["wave"].get<std::string>() == name) return wave;
    in.Fail(where + ".wave", "needs one of sine, triangle, square, saw, noise");
    return Wave::Sine;
}

ToneRecipe ReadRecipe(Reader& in, const json& clip, const std::string& where) {
    ToneRecipe recipe;
    if (!clip.is_object()) {
        in.Fail(where, "needs an object");
        return recipe;
    }
    // The fallback 0 lies outside the allowed range and only fills the field; a missing length is
    // reported on the next line. It is read before the parts because ReadNote measures each note
    // against it.
    recipe.seconds = in.Number(clip, "seconds", where, 0.0f, 0.01f, 30.0f);
    if (!clip.contains("seconds")) in.Fail(where, "missing \"seconds\"");
    // Anything but a true boolean means no loop, without a problem being reported.
    recipe.loop = clip.contains("loop") && clip["loop"].is_boolean() && clip["loop"].get<bool>();
    // The recipe's own default is the fallback, so defaults live in the struct alone; the part
    // fields below do the same.
    recipe.peak = in.Number(clip, "peak", where, recipe.peak, 0.05f, 1.0f);
    if (!clip.contains("parts") || !clip["parts"].is_array() || clip["parts"].empty()) {
        in.Fail(where + ".parts", "needs a list of parts");
        return recipe;
    }
    for (size_t p = 0; p < clip["parts"].size(); ++p) {
        const json& part = clip["parts"][p];
        const std::string at = where + ".parts[" + std::to_string(p) + "]";
        if (!part.is_object()) {
            in.Fail(at, "needs an object");
            continue;
        }
        TonePart tone;
        tone.wave = ReadWave(in, part, at);
        tone.attack = in.Number(part, "attack", at, tone.attack, 0.0f, 10.0f);
        tone.release = in.Number(part, "release", at, tone.release, 0.0f, 10.0f);
        tone.decay = in.Number(part, "decay", at, tone.decay, 0.0f, 10.0f);
        tone.level = in.Number(part, "level", at, tone.level, 0.0f, 1.0f);
        tone.tremoloHz = in.Number(part, "tremoloHz", at, tone.tremoloHz, 0.0f, 100.0f);
        tone.tremoloDepth = in.Number(part, "tremoloDepth", at, tone.tremoloDepth, 0.0f, 1.0f);
        if (!part.contains("notes") || !part["notes"].is_array() || part["notes"].empty()) {
            in.Fail(at + ".notes", "needs a list of notes");
            continue;
        }
        for (size_t n = 0; n < part["notes"].size(); ++n)
            tone.notes.push_back(
                ReadNote(in, part["notes"][n], at + ".notes[" + std::to_string(n) + "]", recipe.seconds));
        recipe.parts.push_back(std::move(tone));
    }
    return recipe;
}

} // namespace

// A linear search; the pointer leads into `clips` and holds only while that vector is unchanged.
// Null for an unknown name.
const ToneRecipe* SoundContent::Recipe(std::string_view name) const {
    for (const auto& [clipName, recipe] : clips)
        if (clipName == name) return &recipe;
    return nullptr;
}

std::optional<SoundContent> SoundContent::Parse(std::string_view text, std::string& error) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "sounds: not a JSON object";
        return std::nullopt;
    }
    Reader in;
    SoundContent content;
    content.sampleRate =
        static_cast<int>(in.Number(root, "sampleRate", "sounds", 22050.0f, 8000.0f, 96000.0f));
    if (!root.contains("clips") || !root["clips"].is_object() || root["clips"].empty())
        in.Fail("sounds.clips", "needs an object of clips by name");
    else
        for (const auto& [name, clip] : root["clips"].items())
            content.clips.emplace_back(name, ReadRecipe(in, clip, "sounds.clips." + name));
    if (!root.contains("effects") || !root["effects"].is_array())
        in.Fail("sounds.effects", "needs a list of clip names");
    else
        for (size_t i = 0; i < root["effects"].size(); ++i) {
            const json& name = root["effects"][i];
            // An entry that is no string stays as an empty name, so the ones after it keep their
            // index: in ["a", null, "b"] the name "b" is still effect 2.
            content.effects.push_back(name.is_string() ? name.get<std::string>() : std::string());
        }
    content.music = in.Name(root, "music", "sounds");
    content.ambient = in.Name(root, "ambient", "sounds");
    content.delivery = in.Name(root, "delivery", "sounds");
    const json volumes = root.contains("volumes") ? root["volumes"] : json::object();
    content.effectsVolume =
        in.Number(volumes, "effects", "sounds.volumes", content.effectsVolume, 0.0f, 1.0f);
    content.musicVolume = in.Number(volumes, "music", "sounds.volumes", content.musicVolume, 0.0f, 1.0f);
    content.ambientVolume =
        in.Number(volumes, "ambient", "sounds.volumes", content.ambientVolume, 0.0f, 1.0f);
    content.deliveryVolume =
        in.Number(volumes, "delivery", "sounds.volumes", content.deliveryVolume, 0.0f, 1.0f);
    // Every clip named must have a recipe.
    std::vector<std::string> named = content.effects;
    named.insert(named.end(), {content.music, content.ambient, content.delivery});
    // Empty names are skipped: gaps in the effect table are allowed, and a missing music, ambient
    // or delivery name has been reported by Name.
    for (const std::string& name : named)
        if (!name.empty() && !content.Recipe(name)) in.Fail("sounds", "no clip named \"" + name + "\"");
    if (!in.error.empty()) {
        error = in.error;
        return std::nullopt;
    }
    return content;
}

SoundContent SoundContent::Load(const TextResources& texts) {
    const std::optional<std::string> text = texts.Load("sounds");
    if (!text) {
        Log::Warning("No sounds file: the game plays silently");
        return {};
    }
    std::string error;
    std::optional<SoundContent> content = Parse(*text, error);
    if (!content) {
        Log::Warning("The sounds file is unusable (" + error + "): the game plays silently");
        return {};
    }
    return std::move(*content);
}

} // namespace buzz
