// Command line of the desktop game: data folder, seed, first scene, a timed screenshot
// and frame-time reporting.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace buzz {

struct DesktopOptions {
    /// Default $XDG_DATA_HOME/buzzwork, else ~/.local/share/buzzwork.
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    /// First scene; empty for the game's start scene.
    std::string scene;
    /// Writes a PNG of the frame after `screenshotAt` seconds of play, then quits.
    std::filesystem::path screenshot;
    double screenshotAt = 3.0;
    /// Writes the game's state (as the sim's `state` prints it) at the screenshot's frame.
    std::filesystem::path state;
    /// Rewrites the game's state to this file every `liveStatePeriod` seconds of play.
    std::filesystem::path liveState;
    static constexpr double liveStatePeriod = 0.2;
    /// Prints frames per second each second and the update+draw times at exit.
    bool fps = false;
    /// Window size in screen points; default portrait 540 x 960.
    int width = 540, height = 960;

    /// Fills `out`; an error text (empty for --help) when the line is not understood.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, DesktopOptions& out);
    static std::string Usage();
    static std::filesystem::path DefaultDataDir();
};

} // namespace buzz
