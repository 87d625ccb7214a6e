// The application's first scene: the loading bar over which the saved progress is read
// and "GamePlay" is loaded in the background.
#pragma once
#include <string_view>

namespace buzz {

class World;

class StartScene {
  public:
    static constexpr std::string_view Name = "Start";
    static void Build(World& world);
};

} // namespace buzz
