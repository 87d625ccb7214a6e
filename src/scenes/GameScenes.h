// Registers the game's scenes in an application: the start scene, "CLoadingScene",
// "GamePlay" (built from content/modes.json) and the demo scene.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace buzz {

class Application;
struct GameContent;

class GameScenes {
  public:
    /// Loads the content and registers the scenes; the name of the first scene, or
    /// nothing (after logging an error) when the content cannot be read.
    static std::optional<std::string> Install(Application& app);
    /// The same with content already read (tests' own fixtures).
    static std::string Install(Application& app, std::shared_ptr<const GameContent> content);
};

} // namespace buzz
