// "GamePlay": the managers, the apiary and the interface, built from the content and
// wired to each other. Every load builds it anew from the stored progress.
#pragma once
#include <string_view>

namespace buzz {

struct GameContent;
class World;

class GamePlayScene {
  public:
    static constexpr std::string_view Name = "GamePlay";
    static void Build(World& world, const GameContent& content);
};

} // namespace buzz
