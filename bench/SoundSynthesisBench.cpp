// Making every sound clip of the game from its recipe: the game does it while it starts,
// before its first frame.
#include "platform/TextResources.h"
#include "platform/ToneSynth.h"
#include "scenes/GameContent.h"

#include <benchmark/benchmark.h>

#include <string>

namespace buzz {
namespace {

void BM_SynthesizeEveryClip(benchmark::State& state) {
    std::string error;
    const auto content = GameContent::Load(DirectoryTextResources(BUZZ_CONTENT_DIR), error);
    if (!content) return state.SkipWithError("the content did not load");
    double seconds = 0.0;
    for (auto _ : state)
        for (const auto& [name, recipe] : content->sounds.clips) {
            benchmark::DoNotOptimize(Synthesize(recipe, content->sounds.sampleRate));
            seconds += recipe.seconds;
        }
    state.counters["clip seconds"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SynthesizeEveryClip)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace buzz
