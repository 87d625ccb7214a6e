// Builds the apiary of the game scene from the content: every mode's surroundings and
// hives, the plants and flowers, way points and flight routes, queens and eggs, bee
// templates, the jar line and the world effects, and fills the apiary managers' fields.
#pragma once

namespace buzz {

struct GameContent;
struct GamePlayManagers;
class World;

class ApiaryBuilder {
  public:
    static void Build(World& world, const GameContent& content, const GamePlayManagers& managers);
};

} // namespace buzz
