// buzzwork: the game in a desktop window. The desktop port gives the window, the GL ES 2
// context, the input, sound and the saves; each pass of the loop plays one frame.
#include "DesktopFrontEnd.h"
#include "DesktopOptions.h"
#include "GalleryScene.h"
#include "LiveStateFile.h"
#include "harness/GameState.h"
#include "money/SavedFiles.h"
#include "platform/Application.h"
#include "platform/FrontEnd.h"
#include "scenes/GameScenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

using namespace buzz;

namespace {
using Clock = std::chrono::steady_clock;
/// Longest frame the game sees, seconds: after a stall the bees do not jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
} // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    if (auto error = DesktopOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        if (!error->empty()) std::cerr << "buzzwork: " << *error << "\n";
        std::cerr << DesktopOptions::Usage();
        return error->empty() ? 0 : 2;
    }
    DesktopFrontEnd port(options);
    if (!port.Open()) return 1;

    if (const std::optional<std::string> unreadable = SavedFiles::Unreadable(*port.Data())) {
        std::cerr << "buzzwork: " << *unreadable << "\n";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Buzzwork", unreadable->c_str(), nullptr);
        return 1;
    }
    ApplicationSettings settings;
    settings.dataDir = options.dataDir;
    settings.seed = options.seed;
    std::unique_ptr<Application> app;
    // The first start may open a scene of the options; a restart (an import) opens the game's.
    const auto start = [&](const std::string& scene) {
        app = StartApplication(port, settings);
        World& world = app->GetWorld();
        world.GetInput().platform = DevicePlatform::Desktop;
        GalleryScene::Register(world);
        std::optional<std::string> first = GameScenes::Install(*app);
        if (!scene.empty()) first = scene;
        if (!first || !world.HasScene(*first)) {
            std::cerr << "buzzwork: no scene named \"" << first.value_or("") << "\"\n";
            return false;
        }
        // The first scene is built for the window's real size.
        port.ReadInput(world.GetInput());
        world.LoadScene(*first);
        return true;
    };
    if (!start(options.scene)) return 1;

    double played = 0.0;
    long framesThisSecond = 0;
    auto last = Clock::now(), secondStart = last;
    bool captured = false;
    std::optional<LiveStateFile> liveState;
    if (!options.liveState.empty()) liveState.emplace(options.liveState, DesktopOptions::liveStatePeriod);
    while (!port.QuitAsked() && !captured) {
        const auto now = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
        last = now;
        played += dt;
        if (!options.screenshot.empty() && played >= options.screenshotAt) {
            port.CaptureNextFrame(options.screenshot);
            captured = true;
        }
        PlayFrame(port, app->GetWorld(), dt);
        if (captured && !options.state.empty())
            std::ofstream(options.state) << GameState::Collect(app->GetWorld(), played).dump() << "\n";
        if (liveState) liveState->Update(app->GetWorld(), played);
        if (app->RestartRequested()) {
            EndForRestart(app);
            if (!start({})) return 1;
        }
        ++framesThisSecond;
        if (options.fps && now - secondStart >= std::chrono::seconds(1)) {
            std::printf("fps %ld, %zu vertices\n", framesThisSecond, port.LastVertexCount());
            std::fflush(stdout);
            framesThisSecond = 0;
            secondStart = now;
        }
    }
    app->Quit();
    if (options.fps) std::cout << port.Stats().Summary() << std::endl;
    return port.CaptureWritten() ? 0 : 1;
}
