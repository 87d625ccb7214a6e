/*
 * Turns the command line into a DesktopOptions, in one pass over the arguments followed by checks
 * on the finished set. An option left out keeps its default, and a repeated one takes its last
 * value. When Parse returns an error, the output may already hold the options read before it.
 */
#include "DesktopOptions.h"

#include <cstdlib>
#include <exception>

namespace buzz {

// An empty variable counts as unset. With neither variable set, the folder depends on where the
// game was started.
std::filesystem::path DesktopOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "buzzwork";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "buzzwork";
    return std::filesystem::current_path() / "buzzwork-data";
}

std::string DesktopOptions::Usage() {
    return "usage: buzzwork [--data-dir DIR] [--seed N] [--scene NAME] [--screenshot FILE.png --at SECONDS "
           "[--state FILE.json]]\n"
           "                [--live-state FILE.json] [--fps] [--size WxH]\n";
}

std::optional<std::string> DesktopOptions::Parse(const std::vector<std::string>& args, DesktopOptions& out) {
    out.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps the loop's index past the value, so that the value is not read as the next option.
        // The reference arg still names the option itself, as the error texts need.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        try {
            if (arg == "--help" || arg == "-h") return std::string();
            if (arg == "--fps") {
                out.fps = true;
                continue;
            }
            const std::optional<std::string> v = value();
            if (!v) return arg + " needs a value";
            if (arg == "--data-dir")
                out.dataDir = *v;
            else if (arg == "--seed")
                out.seed = std::stoull(*v);
            else if (arg == "--scene")
                out.scene = *v;
            else if (arg == "--screenshot")
                out.screenshot = *v;
            else if (arg == "--state")
                out.state = *v;
            else if (arg == "--live-state")
                out.liveState = *v;
            else if (arg == "--at")
                out.screenshotAt = std::stod(*v);
            else if (arg == "--size") {
                // 800x600 splits at index 3 into 800 and 600. A part that is no number makes stoi
                // throw, which ends in the catch below.
                const size_t x = v->find('x');
                if (x == std::string::npos) return "--size wants WxH";
                out.width = std::stoi(v->substr(0, x));
                out.height = std::stoi(v->substr(x + 1));
            } else
                return "unknown option " + arg;
        } catch (const std::exception&) {
            return "bad value for " + arg;
        }
    }
    // Checked after the loop because options come in any order: --state may stand before its
    // --screenshot.
    if (out.width < 100 || out.height < 100) return "the window must be at least 100 x 100";
    if (out.screenshotAt < 0.0) return "--at must not be negative";
    if (!out.state.empty() && out.screenshot.empty()) return "--state goes with --screenshot";
    return std::nullopt;
}

} // namespace buzz
