// The sim's command line: frame rate, seed, storage, what to run (a scene for some
// seconds, a script, or the bot) and when to stop.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace buzz {

struct SimOptions {
    /// Frames per scene second. Default 60.
    double fps = 60.0;
    /// Seed of the application's random numbers. Default 1.
    unsigned long long seed = 1;
    /// Data folder; default "buzzwork-data" in the working folder.
    std::string dataDir = "buzzwork-data";
    /// Keep the data folder and preferences in memory. Default off.
    bool memory = false;
    /// Scene to load first; empty: the game's start scene.
    std::string scene;
    /// Scene seconds to run with no script or bot. Default 10.
    double seconds = 10.0;
    bool secondsGiven = false;
    /// Script file, "-" for standard input; empty: none.
    std::string script;
    bool bot = false;
    /// Stop when this mode is entered (bot). Default none.
    std::optional<int> untilMode;
    /// Game hours after which the bot gives up. Default 6.
    double maxGameHours = 6.0;

    /// Parses argv; an error text on a bad or unknown flag.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, SimOptions& out);
    static const char* Usage();
};

} // namespace buzz
