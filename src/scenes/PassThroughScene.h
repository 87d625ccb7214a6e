// "CLoadingScene": the short pass-through of every mode change and of the game reset,
// which loads "GamePlay" again 2 s later.
#pragma once
#include <string_view>

namespace buzz {

class World;

class PassThroughScene {
  public:
    static constexpr std::string_view Name = "CLoadingScene";
    static void Build(World& world);
};

} // namespace buzz
