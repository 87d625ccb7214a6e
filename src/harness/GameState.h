// The game's state as one JSON object, as the sim prints it and tests compare it: scene,
// mode, money and cash, prices, levels, experience, payouts owed, bees, interactable
// buttons, open panels and the labels a player reads. Money amounts are strings.
#pragma once
#include <nlohmann/json.hpp>

namespace buzz {

class World;

class GameState {
  public:
    /// `time`: the scene seconds to report (the session's, which run on across restarts).
    static nlohmann::ordered_json Collect(World& world, double time);
    /// Paths of the panels and screens that are shown now.
    static std::vector<std::string> OpenPanels(World& world);
};

} // namespace buzz
