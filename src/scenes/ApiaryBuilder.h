// Builds the apiary of the game scene from the content: every mode's surroundings and
// hives, the plants and flowers, way points and flight routes, queens and eggs, bee
// templates, the jar line and the world effects, and fills the apiary managers' fields.
#pragma once
#include <string>
#include <vector>

namespace buzz {

struct GameContent;
struct GamePlayManagers;
class World;

class ApiaryBuilder {
  public:
    static void Build(World& world, const GameContent& content, const GamePlayManagers& managers);
    /// The camera's home view shows the apiary between the interface pieces at these paths:
    /// below those at the top of the screen, above those at the bottom.
    static void FrameBetween(World& world, const std::vector<std::string>& above,
                             const std::vector<std::string>& below);
};

} // namespace buzz
