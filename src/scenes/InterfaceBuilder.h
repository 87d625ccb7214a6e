// Builds the game scene's interface on a portrait canvas: the top bar, the goal display,
// the upgrade panel's five rows, the level-up, next-mode, mode selection, store, extra-bee
// and settings panels and the loading panels; wires the managers' fields and the buttons.
#pragma once

namespace buzz {

struct GameContent;
struct GamePlayManagers;
class World;

class InterfaceBuilder {
  public:
    static void Build(World& world, const GameContent& content, const GamePlayManagers& managers);
};

} // namespace buzz
