// Makes clips from a few oscillators and envelopes, so the game ships no sound files:
// a recipe lists parts (a wave with its envelope) and the notes each part plays. A
// looping recipe wraps notes that run past its end round to its start, so the seam
// joins like any other moment of the clip.
#pragma once
#include <vector>

namespace buzz {

enum class Wave {
    Sine,
    Triangle,
    /// The first odd harmonics only, so its edges are soft.
    Square,
    /// The first eight harmonics: a reedy, buzzing tone.
    Saw,
    /// White noise from a fixed seed, the same at every run.
    Noise
};

struct ToneNote {
    /// Pitch at the note's start, Hz.
    float hz = 440.0f;
    /// Seconds from the clip's start.
    float start = 0.0f;
    /// Seconds.
    float length = 0.1f;
    /// Pitch the note glides to by its end, Hz; 0 keeps `hz`.
    float endHz = 0.0f;
    /// Loudness relative to the part's, 0..1; default 1.
    float level = 1.0f;
};

struct TonePart {
    Wave wave = Wave::Sine;
    /// Seconds each note takes to rise from silence; default 0.005.
    float attack = 0.005f;
    /// Seconds over which each note falls to silence at its end; default 0.03.
    float release = 0.03f;
    /// Time constant of the fall after the attack, seconds; 0 holds the note. Default 0.
    float decay = 0.0f;
    /// Loudness of the part in the mix, 0..1; default 1.
    float level = 1.0f;
    /// A slow swell of loudness across the whole clip: its rate in Hz and its depth 0..1.
    /// In a loop, a whole number of swells per loop keeps the seam smooth. Default none.
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
    std::vector<ToneNote> notes;
};

struct ToneRecipe {
    /// Length of the clip, seconds.
    float seconds = 0.2f;
    bool loop = false;
    /// The loudest sample of the clip, 0..1: the mix is scaled to it. Default 0.8.
    float peak = 0.8f;
    std::vector<TonePart> parts;
};

/// The clip's samples (mono, -1..1) at `sampleRate` Hz; empty for a recipe without length.
std::vector<float> Synthesize(const ToneRecipe& recipe, int sampleRate);

} // namespace buzz
