/*
 * Synthesizes short clips from recipes and checks the samples themselves: length, loudness,
 * silence, looping and wave shape. Most recipes come from one helper that makes a single note with
 * a peak of 0.5, which a test then adjusts.
 */
#include "platform/ToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace buzz {
namespace {

// Samples per second; a low rate keeps clips small and turns 0.1 s into 800 samples.
constexpr int Rate = 8000;

// Covers from up to but not including to, cut to the clip's length; an empty range gives 0.
float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

ToneRecipe OneNote(ToneNote note, float seconds, bool loop = false) {
    TonePart part;
    part.notes = {note};
    return ToneRecipe{.seconds = seconds, .loop = loop, .peak = 0.5f, .parts = {part}};
}

TEST(ToneSynthTest, AClipIsScaledToItsPeakAndSilentOutsideItsNotes) {
    const std::vector<float> samples =
        Synthesize(OneNote({.hz = 440, .start = 0.1f, .length = 0.2f}, 0.5f), Rate);
    // Half a second is 4000 samples, and the note fills 800 to 2399 of them.
    ASSERT_EQ(samples.size(), 4000u);
    EXPECT_NEAR(Peak(samples), 0.5f, 1e-4f);
    EXPECT_EQ(Peak(samples, 0, 800), 0.0f);
    EXPECT_EQ(Peak(samples, 2400), 0.0f);
    // A note rises from silence and falls back to it, so it starts and ends without a click.
    EXPECT_LT(std::abs(samples[800]), 0.01f);
    EXPECT_LT(std::abs(samples[2399]), 0.05f);
}

TEST(ToneSynthTest, ALoopWrapsANoteRunningPastItsEndToItsStart) {
    // The note lasts until 0.6 s in a clip of 0.5 s, so its last 800 samples are cut off, or land
    // at the start when looped.
    const ToneNote late{.hz = 300, .start = 0.4f, .length = 0.2f};
    const std::vector<float> once = Synthesize(OneNote(late, 0.5f), Rate);
    const std::vector<float> looped = Synthesize(OneNote(late, 0.5f, true), Rate);
    EXPECT_EQ(Peak(once, 0, 800), 0.0f);
    EXPECT_GT(Peak(looped, 0, 800), 0.1f);
}

TEST(ToneSynthTest, EveryWaveSoundsAndNoiseIsTheSameAtEveryRun) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
        ToneRecipe recipe = OneNote({.hz = 220, .start = 0.0f, .length = 0.25f}, 0.25f);
        recipe.parts[0].wave = wave;
        const std::vector<float> samples = Synthesize(recipe, Rate);
        EXPECT_NEAR(Peak(samples), 0.5f, 1e-4f) << static_cast<int>(wave);
        EXPECT_EQ(samples, Synthesize(recipe, Rate));
    }
}

// The waves made of harmonics against their sums of sines written out, sample for sample.
TEST(ToneSynthTest, HarmonicWavesAreTheirSumsOfSines) {
    // Harmonics run from 1 to count in the given step, each divided by its number or by its
    // square, with signs that may alternate. The triangle is 1 - 1/9 + 1/25 - 1/49 times the
    // matching sines.
    const struct {
        Wave wave;
        int count, step;
        bool squared, alternate;
    } cases[] = {{Wave::Triangle, 7, 2, true, true},
                 {Wave::Square, 7, 2, false, false},
                 {Wave::Saw, 8, 1, false, true}};
    for (const auto& c : cases) {
        ToneRecipe recipe = OneNote({.hz = 220, .start = 0.0f, .length = 0.25f}, 0.25f);
        recipe.parts[0].wave = c.wave;
        // Without attack and release the note keeps full volume, so the bare sums can be compared.
        recipe.parts[0].attack = recipe.parts[0].release = 0.0f;
        const std::vector<float> samples = Synthesize(recipe, Rate);
        std::vector<double> sums(samples.size());
        double loudest = 0.0;
        for (size_t i = 0; i < sums.size(); ++i) {
            const double phase = 2.0 * M_PI * 220.0 * static_cast<double>(i) / Rate;
            int sign = 1;
            for (int k = 1; k <= c.count; k += c.step) {
                sums[i] += sign * std::sin(phase * k) / (c.squared ? k * k : k);
                if (c.alternate) sign = -sign;
            }
            loudest = std::max(loudest, std::abs(sums[i]));
        }
        double worst = 0.0;
        // The sums get the same scaling as the clip: their loudest sample becomes 0.5.
        for (size_t i = 0; i < sums.size(); ++i)
            worst = std::max(worst, std::abs(samples[i] - sums[i] * 0.5 / loudest));
        EXPECT_LT(worst, 1e-6) << static_cast<int>(c.wave);
    }
}

TEST(ToneSynthTest, ARecipeWithoutLengthOrNotesIsEmptyOrSilent) {
    // No length gives no samples, while a length without parts gives that many silent ones.
    EXPECT_TRUE(Synthesize(OneNote({}, 0.0f), Rate).empty());
    ToneRecipe silent;
    silent.seconds = 0.1f;
    const std::vector<float> samples = Synthesize(silent, Rate);
    EXPECT_EQ(samples.size(), 800u);
    EXPECT_EQ(Peak(samples), 0.0f);
}

} // namespace
} // namespace buzz
