// A small scene with a few objects, a timed sequence and tweens: what the sim runs when
// asked for "Demo", and a cheap check that the frame loop, timers and tweens turn.
#pragma once
#include <string_view>

namespace buzz {

class World;

class DemoScene {
  public:
    static constexpr std::string_view Name = "Demo";
    /// Registers the scene under Name.
    static void Register(World& world);
};

} // namespace buzz
