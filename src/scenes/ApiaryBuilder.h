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

/// Paths of the interface pieces the camera's home view shows the apiary between: below
/// those at the top of the screen, above those at the bottom.
struct InterfaceEdges {
    std::vector<std::string> above, below;
};

class ApiaryBuilder {
  public:
    /// After the interface: the eye's pitch suits the shape of the room it leaves.
    static void Build(World& world, const GameContent& content, const GamePlayManagers& managers,
                      const InterfaceEdges& edges);
};

} // namespace buzz
