// A count of the changes to the interfaces' layout: a rectangle's anchors, pivot, place or
// size, a canvas's settings, the scale of an object with a rectangle, a parent changed
// under an interface object, a rectangle or a canvas added or gone. With the screen's size
// and safe area it is all a worked-out layout depends on, so a result kept under the same
// stamp is the one working it out again would give.
#pragma once
#include "platform/EdgeInsets.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <cstring>

namespace buzz {

class Input;

class LayoutVersion {
  public:
    static std::uint64_t Current() { return count_; }
    static void Changed() { ++count_; }

  private:
    static inline std::uint64_t count_ = 1;
};

/// What a layout was worked out under; a default stamp matches none.
struct LayoutStamp {
    std::uint64_t version = 0;
    glm::ivec2 screen{0};
    EdgeInsets safeArea;

    static LayoutStamp Of(const Input& input);
    /// Equal to the bit (a safe area of -0 is not one of 0 to the layout's arithmetic).
    bool Same(const LayoutStamp& other) const { return std::memcmp(this, &other, sizeof(*this)) == 0; }
};
static_assert(sizeof(LayoutStamp) == sizeof(std::uint64_t) + sizeof(glm::ivec2) + sizeof(EdgeInsets),
              "a stamp has no padding, so comparing its bytes compares its fields");

} // namespace buzz
