// "Gallery": every shape name and interface picture the renderer knows, side by side,
// with a filled bar, a pulsing button and a dimmed one. What a scene author opens
// (`buzzwork --scene Gallery`) to see the look before placing things.
#pragma once
#include <string_view>

namespace buzz {

class World;

class GalleryScene {
  public:
    static constexpr std::string_view Name = "Gallery";
    static void Register(World& world);
};

} // namespace buzz
