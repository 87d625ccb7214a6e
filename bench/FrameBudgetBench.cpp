// The full apiary frame by frame: the frame update on a data folder on disk (deliveries
// save as in play) against a 120 Hz frame's 8.33 ms, the world update with the draw
// list's build, and the heap allocations of quiet and delivery frames. Percentiles come
// from every frame's own time, so one iteration is one frame.
#include "AllocationCount.h"
#include "FramePercentiles.h"
#include "GameFullApiary.h"

#include "money/CurrencyData.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace buzz {
namespace {

using Clock = std::chrono::steady_clock;

const long Frames = bench::FrameCount();
using bench::ReportPercentiles;

void BM_FrameOnDataFolder(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "buzzwork-bench-frames";
    std::filesystem::remove_all(folder);
    auto session = FullApiarySession(false, folder);
    if (!session) return state.SkipWithError("the game did not start");
    std::vector<double> milliseconds;
    milliseconds.reserve(Frames);
    for (auto _ : state) {
        const auto start = Clock::now();
        session->StepFrames(1);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    ReportPercentiles(state, milliseconds);
    state.counters["bees"] = static_cast<double>(session->GetWorld().FindAllWithTag("Bee").size());
    state.counters["objects"] = static_cast<double>(session->GetWorld().ObjectCount());
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameOnDataFolder)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

void BM_WorldAndDrawList(benchmark::State& state) {
    auto session = FullApiarySession(true);
    if (!session) return state.SkipWithError("the game did not start");
    GlyphAtlas atlas;
    if (!atlas.Load(BUZZ_FONT_FILE)) return state.SkipWithError("no font");
    SceneDrawer drawer(atlas);
    DrawList list;
    std::vector<double> milliseconds;
    milliseconds.reserve(Frames);
    const std::uint64_t allocationsBefore = testing::AllocationCount();
    for (auto _ : state) {
        const auto start = Clock::now();
        session->StepFrames(1);
        drawer.Build(session->GetWorld(), list);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    ReportPercentiles(state, milliseconds);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["allocations_per_frame"] =
        static_cast<double>(testing::AllocationCount() - allocationsBefore) /
        static_cast<double>(milliseconds.size());
}
BENCHMARK(BM_WorldAndDrawList)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The frame update's allocations: a delivery frame is one in which the money changed and
// no more objects were made than the earning texts of two drops (a bee making a new drop
// in the same frame counts with the drop frames); a quiet one makes or removes no object
// and pays nothing; the others (a drop made or landing) are counted apart.
constexpr std::uint64_t MostEarningTexts = 2;

void BM_FrameAllocations(benchmark::State& state) {
    auto session = FullApiarySession(true);
    if (!session) return state.SkipWithError("the game did not start");
    // As the allocation test does: a minute for the kept memory to reach its most.
    session->Advance(60.0);
    World& world = session->GetWorld();
    std::string money;
    money.reserve(CurrencyData::MaxDigits);
    double quiet = 0, quietFrames = 0, quietMost = 0, deliveryMost = 0, deliveries = 0, busyMost = 0;
    for (auto _ : state) {
        money.assign(CurrencyData::Instance->currencyValue);
        const std::size_t objects = world.ObjectCount();
        const std::uint64_t made = world.ObjectsMade();
        const std::uint64_t before = testing::AllocationCount();
        session->StepFrames(1);
        const auto allocations = static_cast<double>(testing::AllocationCount() - before);
        const bool paid = money != CurrencyData::Instance->currencyValue;
        if (paid && world.ObjectsMade() - made <= MostEarningTexts) {
            ++deliveries;
            deliveryMost = std::max(deliveryMost, allocations);
        } else if (!paid && objects == world.ObjectCount() && made == world.ObjectsMade()) {
            quiet += allocations;
            ++quietFrames;
            quietMost = std::max(quietMost, allocations);
        } else {
            busyMost = std::max(busyMost, allocations);
        }
    }
    state.counters["quiet_mean"] = quietFrames > 0 ? quiet / quietFrames : 0.0;
    state.counters["quiet_max"] = quietMost;
    state.counters["delivery_max"] = deliveryMost;
    state.counters["delivery_frames"] = deliveries;
    state.counters["drop_frame_max"] = busyMost;
}
BENCHMARK(BM_FrameAllocations)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace buzz
