// The game's state as one JSON object, as the sim prints it and tests compare it: scene,
// mode, money and cash, prices, levels, experience, payouts owed, bees, interactable
// buttons, open panels, the labels a player reads, the settings' switches and the clips
// started since the state was last reported. Money amounts are strings.
#pragma once
#include <nlohmann/json.hpp>

namespace buzz {

class World;

class GameState {
  public:
    /// `time`: the scene seconds to report (the session's, which run on across restarts).
    static nlohmann::ordered_json Collect(World& world, double time);
    /// The clips of the next Collect start after those started until now (the sim's `state`).
    static void MarkSoundsReported();
    /// Paths of the panels and screens that are shown now.
    static std::vector<std::string> OpenPanels(World& world);
};

} // namespace buzz
