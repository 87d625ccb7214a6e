// buzzwork-sim: the game with no window, at a fixed frame step, driven by a script or
// the bot, or simply run for some seconds. See docs/sim.md.
#include "SimOptions.h"
#include "platform/Log.h"
#include "scenes/DemoScene.h"
#include "scenes/GameSession.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

using namespace buzz;

namespace {

SessionSettings MakeSettings(const SimOptions& options) {
    SessionSettings settings;
    settings.fps = options.fps;
    settings.app.seed = options.seed;
    settings.app.dataDir = options.dataDir;
    settings.app.memoryStorage = options.memory;
    const std::string first = options.scene.empty() ? std::string(DemoScene::Name) : options.scene;
    settings.install = [first](Application& app) -> std::optional<std::string> {
        DemoScene::Register(app.GetWorld());
        if (!app.GetWorld().HasScene(first)) {
            Log::Error("No scene named \"" + first + "\"");
            return std::nullopt;
        }
        return first;
    };
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    SimOptions options;
    if (auto error = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        if (!error->empty()) std::cerr << "buzzwork-sim: " << *error << "\n";
        std::cerr << SimOptions::Usage();
        return error->empty() ? 0 : 2;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    GameSession session(MakeSettings(options));
    if (!session.Started()) return 1;
    session.Advance(options.seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::ordered_json summary;
    summary["scene"] = session.GetWorld().ActiveSceneName();
    summary["frames"] = session.Frames();
    summary["sceneTime"] = session.SceneSeconds();
    summary["wallSeconds"] = wall;
    std::cout << summary.dump() << std::endl;
    return 0;
}
