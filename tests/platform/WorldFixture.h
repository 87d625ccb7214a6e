// A world stepped at a fixed 60 frames a second, for tests of the object model.
#pragma once
#include "platform/World.h"

namespace buzz::testing {

struct SteppedWorld {
    World world;
    static constexpr double Step = 1.0 / 60.0;
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(Step);
    }
    /// Steps until scene time reaches `seconds` from now.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

} // namespace buzz::testing
