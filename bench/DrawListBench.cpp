// The draw list's build alone, frame by frame on the full apiary (the world update runs
// outside the timing), with and without the still shapes kept: what the renderer's side
// of a frame costs. Percentiles come from every frame's own time; the label is a digest
// of every vertex drawn, the same with the still shapes kept or not.
#include "DrawListDigest.h"
#include "FramePercentiles.h"
#include "GameFullApiary.h"

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace buzz {
namespace {

using Clock = std::chrono::steady_clock;

const long Frames = bench::FrameCount();

void DrawListBench(benchmark::State& state, bool keepStillShapes) {
    auto session = FullApiarySession(true);
    if (!session) return state.SkipWithError("the game did not start");
    GlyphAtlas atlas;
    if (!atlas.Load(BUZZ_FONT_FILE)) return state.SkipWithError("no font");
    SceneDrawer drawer(atlas);
    drawer.keepStillShapes = keepStillShapes;
    DrawList list;
    bench::DrawListDigest digest;
    std::vector<double> milliseconds;
    milliseconds.reserve(Frames);
    for (auto _ : state) {
        state.PauseTiming();
        digest.Add(list);
        session->StepFrames(1);
        state.ResumeTiming();
        const auto start = Clock::now();
        drawer.Build(session->GetWorld(), list);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    digest.Add(list);
    bench::ReportPercentiles(state, milliseconds);
    state.SetLabel(digest.Text());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
void BM_DrawListBuild(benchmark::State& state) {
    DrawListBench(state, true);
}
void BM_DrawListBuildAfresh(benchmark::State& state) {
    DrawListBench(state, false);
}
BENCHMARK(BM_DrawListBuild)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawListBuildAfresh)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace buzz
