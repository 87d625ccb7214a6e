#include "platform/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace buzz {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The harmonics 1, 1 + step ... up to `count`, each at 1/k (or 1/k^2 when `squared`) of the first.
// Each harmonic's sine comes from the two before it (sin((k + step)x) = 2 cos(step x) sin(kx)
// - sin((k - step)x)), so a sample costs three sines and cosines however many harmonics it
// has: the start of the game makes every clip at once.
double Harmonics(double phase, int count, int step, bool squared, bool alternate) {
    const double turn = 2.0 * std::cos(phase * step);
    double before = std::sin(phase * (1 - step));
    double now = std::sin(phase);
    double sum = 0.0;
    int sign = 1;
    for (int k = 1; k <= count; k += step) {
        sum += sign * now / (squared ? k * k : k);
        if (alternate) sign = -sign;
        const double next = turn * now - before;
        before = now;
        now = next;
    }
    return sum;
}

// The fraction of a turn that `cycles` turns end in, 0 to 1.
double Turn(double cycles) {
    return cycles - std::floor(cycles);
}

class Oscillator {
  public:
    explicit Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed | 1u) {}

    /// The wave at `phase` radians.
    double At(double phase) {
        switch (wave_) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle:
            return 8.0 / (std::numbers::pi * std::numbers::pi) * Harmonics(phase, 7, 2, true, true);
        case Wave::Square:
            return 4.0 / std::numbers::pi * Harmonics(phase, 7, 2, false, false) * 0.8;
        case Wave::Saw:
            return 2.0 / std::numbers::pi * Harmonics(phase, 8, 1, false, true) * 0.8;
        case Wave::Noise:
            // xorshift32: the same hiss at every run and on every machine.
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            return static_cast<double>(noise_) / 2147483648.0 - 1.0;
        }
        return 0.0;
    }

  private:
    Wave wave_;
    uint32_t noise_;
};

double Envelope(const TonePart& part, double t, double length) {
    double gain = 1.0;
    if (part.attack > 0.0f && t < part.attack) gain *= t / part.attack;
    if (part.decay > 0.0f && t > part.attack) gain *= std::exp(-(t - part.attack) / part.decay);
    if (part.release > 0.0f && length - t < part.release) gain *= std::max(0.0, (length - t) / part.release);
    return gain;
}

void AddNote(const TonePart& part, const ToneNote& note, uint32_t seed, bool loop, int rate,
             std::vector<double>& mix) {
    const auto total = static_cast<long>(mix.size());
    const long first = std::lround(static_cast<double>(note.start) * rate);
    const long count = std::lround(static_cast<double>(note.length) * rate);
    const double endHz = note.endHz > 0.0f ? note.endHz : note.hz;
    Oscillator oscillator(part.wave, seed);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop) at = ((at % total) + total) % total;
        if (at < 0 || at >= total) continue;
        const double t = static_cast<double>(i) / rate;
        // The phase of a pitch gliding evenly from hz to endHz over the note, within its
        // turn: a sine of a small angle is quicker, and as exact, as one of a large.
        const double phase = TwoPi * Turn(note.hz * t + (endHz - note.hz) * t * t / (2.0 * note.length));
        const double clipTime = static_cast<double>(at) / rate;
        const double swell =
            part.tremoloDepth == 0.0f
                ? 1.0
                : 1.0 - part.tremoloDepth * 0.5 * (1.0 - std::cos(TwoPi * Turn(part.tremoloHz * clipTime)));
        mix[static_cast<size_t>(at)] +=
            oscillator.At(phase) * Envelope(part, t, note.length) * note.level * part.level * swell;
    }
}

} // namespace

std::vector<float> Synthesize(const ToneRecipe& recipe, int sampleRate) {
    const long total = std::lround(static_cast<double>(recipe.seconds) * sampleRate);
    if (total <= 0 || sampleRate <= 0) return {};
    std::vector<double> mix(static_cast<size_t>(total), 0.0);
    uint32_t seed = 1;
    for (const TonePart& part : recipe.parts)
        for (const ToneNote& note : part.notes)
            if (note.length > 0.0f) AddNote(part, note, seed++ * 2654435761u, recipe.loop, sampleRate, mix);
    double loudest = 0.0;
    for (double sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    const double scale = loudest > 0.0 ? std::clamp(recipe.peak, 0.0f, 1.0f) / loudest : 0.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

} // namespace buzz
