// The shipped sounds file: every clip it names is made, sounds, stays within -1..1 alone
// and mixed with everything else that can play at once, and the loops (the tune, the
// buzz) join at their seam as smoothly as anywhere inside them.
// A bad file names what is wrong and where.
#include "scenes/SoundContent.h"

#include "platform/TextResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace buzz {
namespace {

// Loads and parses the sounds file from the content directory. The checks are EXPECT rather than
// ASSERT because a fatal check can only be used in a function returning void; after a failure the
// caller gets default content and its own checks run on that.
SoundContent Shipped() {
    const std::optional<std::string> text = DirectoryTextResources(BUZZ_CONTENT_DIR).Load("sounds");
    EXPECT_TRUE(text);
    std::string error;
    std::optional<SoundContent> content = SoundContent::Parse(text.value_or(""), error);
    EXPECT_TRUE(content) << error;
    return content.value_or(SoundContent{});
}

TEST(SoundContentTest, EveryShippedClipSoundsWithinFullScaleAndTheRewardIsEffectOne) {
    const SoundContent sounds = Shipped();
    // Has to be fatal, since the next line reads index 1.
    ASSERT_GE(sounds.effects.size(), 2u);
    EXPECT_EQ(sounds.effects[1], "Collect");
    ASSERT_FALSE(sounds.clips.empty());
    for (const auto& [name, recipe] : sounds.clips) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Synthesize(recipe, sounds.sampleRate);
        // An empty clip must stop the test here, or the mean below would divide by zero.
        ASSERT_FALSE(samples.empty());
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.1f);
        // The peak check could be met by one loud sample, so the root mean square also asks for
        // sound across the length of the clip.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01);
        // Effects are short: they share one voice.
        if (!recipe.loop) {
            EXPECT_LE(recipe.seconds, 1.0f);
        }
    }
}

TEST(SoundContentTest, EverythingPlayingAtOnceStaysWithinFullScale) {
    // The mixer clamps what goes past full scale, which sounds as a crackle: the loudest
    // effect, the tune, the buzz and a click together must stay under it.
    const SoundContent sounds = Shipped();
    // Uses the peak declared in the recipe and synthesizes nothing. A name without a recipe gives
    // a null pointer and counts as silence.
    const auto peak = [&](const std::string& clip) {
        const ToneRecipe* recipe = sounds.Recipe(clip);
        return recipe ? recipe->peak : 0.0f;
    };
    float loudestEffect = 0.0f;
    for (const std::string& effect : sounds.effects)
        loudestEffect = std::max(loudestEffect, peak(effect));
    // Adds the peaks as if they all fell on the same sample, which is the worst case. Only the
    // loudest effect is counted, because effects share one voice and cannot overlap each other.
    const float together = sounds.effectsVolume * loudestEffect + sounds.musicVolume * peak(sounds.music) +
                           sounds.ambientVolume * peak(sounds.ambient) +
                           sounds.deliveryVolume * peak(sounds.delivery);
    EXPECT_LE(together, 1.0f);
}

TEST(SoundContentTest, LoopsJoinAtTheirSeamWithoutAClick) {
    const SoundContent sounds = Shipped();
    int loops = 0;
    for (const auto& [name, recipe] : sounds.clips) {
        if (!recipe.loop) continue;
        ++loops;
        SCOPED_TRACE(name);
        const std::vector<float> samples = Synthesize(recipe, sounds.sampleRate);
        ASSERT_GT(samples.size(), 2u);
        // The largest jump between neighbouring samples inside the clip is the yardstick for the
        // seam, where playback goes from the last sample back to the first.
        float largestStep = 0.0f;
        for (size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    }
    // Without this count, a file with no looping clips would pass the loop above unchecked.
    EXPECT_EQ(loops, 2) << "the tune and the buzz";
    EXPECT_TRUE(sounds.Recipe(sounds.music) && sounds.Recipe(sounds.music)->loop);
    EXPECT_TRUE(sounds.Recipe(sounds.ambient) && sounds.Recipe(sounds.ambient)->loop);
}

TEST(SoundContentTest, ABadFileNamesWhatIsWrongAndWhere) {
    // The smallest file these cases need: one clip fills every role, so each case can break a
    // single spot and leave the rest valid.
    const std::string good = R"({"effects": ["A"], "music": "A", "ambient": "A", "delivery": "A",
        "clips": {"A": {"seconds": 0.2, "parts": [{"wave": "sine", "notes": [["C5", 0, 0.2]]}]}}})";
    std::string error;
    ASSERT_TRUE(SoundContent::Parse(good, error)) << error;
    struct Case {
        std::string from, to, where;
    };
    // Each row swaps one piece of the good text and gives a part of the message expected. In the
    // second row the note starts at 0.1 and lasts 0.2, so it ends at 0.3, past the clip's 0.2
    // seconds.
    const Case cases[] = {
        {"\"sine\"", "\"hum\"", "sounds.clips.A.parts[0].wave"},
        {"[\"C5\", 0, 0.2]", "[\"C5\", 0.1, 0.2]",
         "sounds.clips.A.parts[0].notes[0]: starts or ends outside"},
        {"[\"C5\", 0, 0.2]", "[\"H5\", 0, 0.2]", "sounds.clips.A.parts[0].notes[0]: needs a pitch"},
        {"\"music\": \"A\"", "\"music\": \"B\"", "no clip named \"B\""},
        {"\"seconds\": 0.2", "\"seconds\": -1", "sounds.clips.A.seconds"},
        {"{\"effects\"", "[{\"effects\"", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // The text in "from" must occur in the good file, otherwise replace throws on the position
        // that find returns.
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Cleared so that a message from the previous case cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(SoundContent::Parse(text, error)) << c.to;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

TEST(SoundContentTest, NoteNamesAreTunedToA440) {
    const std::string text = R"({"effects": [], "music": "A", "ambient": "A", "delivery": "A",
        "clips": {"A": {"seconds": 1, "parts": [{"wave": "sine",
        "notes": [["A4", 0, 0.1], ["C5", 0, 0.1], ["F#3", 0, 0.1], ["Bb5", 0, 0.1, "A5"], [261.6, 0, 0.1]]}]}}})";
    std::string error;
    const std::optional<SoundContent> content = SoundContent::Parse(text, error);
    ASSERT_TRUE(content) << error;
    const std::vector<ToneNote>& notes = content->clips.front().second.parts.front().notes;
    // Each semitone multiplies the pitch by the twelfth root of two. C5 lies 3 above A4, giving
    // 440 * 2^(3/12) = 523.25, and F#3 lies 15 below, giving 185.0. The last note is given in
    // hertz and passes through unchanged.
    const float wanted[] = {440.0f, 523.25f, 185.0f, 932.33f, 261.6f};
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_NEAR(notes[i].hz, wanted[i], 0.01f) << i;
    // The optional fourth entry is the pitch the note ends on, here A5, one octave above A4.
    EXPECT_NEAR(notes[3].endHz, 880.0f, 0.01f);
}

} // namespace
} // namespace buzz
