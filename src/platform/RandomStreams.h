// The run's random streams. The run stream (the apiary's bees, routes and coins, the
// extra bee) is seeded with the run's seed itself; every other subsystem that draws gets
// a stream of its own, derived from the seed and the stream's name, so a subsystem that
// starts drawing never shifts the bees' draws, and every seeded run stays put.
#pragma once
#include "platform/Random.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace buzz {

/// Names of the streams, one per subsystem that draws.
namespace RandomStream {
inline constexpr std::string_view Ads = "ads";
inline constexpr std::string_view Boosters = "boosters";
inline constexpr std::string_view Wheel = "wheel";
inline constexpr std::string_view Queens = "queens";
inline constexpr std::string_view PowerUps = "powerUps";
} // namespace RandomStream

class RandomStreams {
  public:
    explicit RandomStreams(uint64_t seed = 1) : seed_(seed), run_(seed) {}

    Random& Run() { return run_; }
    /// The stream of `name`, started on first use from the seed and the name.
    Random& Stream(std::string_view name);

    /// Seed of the stream `name` in a run seeded with `seed`: the same on every platform.
    static uint64_t StreamSeed(uint64_t seed, std::string_view name);

  private:
    uint64_t seed_;
    Random run_;
    // A map, so a stream handed out stays where it is when others are added.
    std::map<std::string, Random, std::less<>> streams_;
};

} // namespace buzz
