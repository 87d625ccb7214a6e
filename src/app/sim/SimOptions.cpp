/*
 * Turns the argument list into options in one pass, then checks the combinations that no single
 * flag can decide. Parse returns nothing on success, an empty text when help is asked for, and a
 * message otherwise; after a message the options may be partly filled. CheckAgainstModes is a
 * separate step because it needs the number of modes, which the arguments do not tell.
 */
#include "SimOptions.h"

#include "DecimalText.h"

#include <charconv>

namespace buzz {

namespace {

// Leaves `out` as it was on failure. A value that passes is finite, so the callers' range checks
// need not consider infinity or NaN.
bool ParseDouble(const std::string& text, double& out) {
    const std::optional<double> value = DecimalText::Parse(text);
    if (!value) return false;
    out = *value;
    return true;
}

// from_chars takes no leading space or plus sign and reports overflow as an error. The end check
// refuses leftovers such as "12x". A minus is accepted only for signed types, so "-1" fails for
// the seed but parses as an int, which is why callers test the lower bound themselves.
template <class T> bool ParseInteger(const std::string& text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

/// Sides past this are no screen a player has, and keep the layout's sums exact.
constexpr int MaxScreenSide = 16384;

/// "WxH" in whole pixels, each side from 1 to MaxScreenSide.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The split is at the first x: "390x844" gives 390 and 844, while "1x2x3" leaves "2x3", which
    // is no integer.
    const size_t by = text.find('x');
    if (by == std::string::npos) return false;
    // Both sides are read into locals, so a bad height cannot leave a new width behind.
    int w = 0, h = 0;
    if (!ParseInteger(text.substr(0, by), w) || !ParseInteger(text.substr(by + 1), h)) return false;
    if (w < 1 || h < 1 || w > MaxScreenSide || h > MaxScreenSide) return false;
    width = w;
    height = h;
    return true;
}

} // namespace

const char* SimOptions::Usage() {
    return "usage: buzzwork-sim [--fps N] [--seed N] [--data-dir DIR [--commit-log FILE] | --memory]\n"
           "                    [--scene NAME] [--size WxH]\n"
           "                    [--seconds S | --script FILE|- | --bot [--until-mode N] [--max-game-hours "
           "H] [--bot-ads]]\n"
           "                    [--report DIR [--idle-hours H] [--max-game-hours H] [--bot-ads]]\n"
           "                    [--ad-fill RATE] [--ad-load-seconds S] [--tutorial-done]\n";
}

// `out` is not reset, so a flag that is not given keeps the value the caller passed in. When a
// flag that takes a value is repeated, the last one wins.
std::optional<std::string> SimOptions::Parse(const std::vector<std::string>& args, SimOptions& out) {
    bool memoryGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument and moves the loop index past it, so it is not read again as a
        // flag. It is taken even when it starts with a dash, which lets "-" reach --script. False
        // means the list ended.
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--memory")
            memoryGiven = true;
        else if (flag == "--bot")
            out.bot = true;
        else if (flag == "--bot-ads")
            out.botAds = true;
        else if (flag == "--tutorial-done")
            out.tutorialDone = true;
        else if (flag == "--fps") {
            // The order in the condition matters: fetch the text, parse it, then test the range of
            // the parsed number.
            if (!value(text) || !ParseDouble(text, out.fps) || out.fps <= 0.0)
                return "--fps needs a positive number";
        } else if (flag == "--seed") {
            if (!value(text) || !ParseInteger(text, out.seed)) return "--seed needs a whole number";
        } else if (flag == "--data-dir") {
            // An empty name is refused because an empty dataDir stands for a flag that was not
            // given; commitLog, script and report follow the same rule.
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (flag == "--commit-log") {
            if (!value(out.commitLog) || out.commitLog.empty()) return "--commit-log needs a file";
        } else if (flag == "--scene") {
            if (!value(out.scene)) return "--scene needs a name";
        } else if (flag == "--size") {
            if (!value(text) || !ParseSize(text, out.width, out.height))
                return "--size needs WIDTHxHEIGHT in whole pixels, each from 1 to " +
                       std::to_string(MaxScreenSide) + " (e.g. 390x844)";
        } else if (flag == "--seconds") {
            if (!value(text) || !ParseDouble(text, out.seconds) || out.seconds < 0.0)
                return "--seconds needs a number of seconds";
            // Tells a given 10 from the default 10, which the number alone cannot;
            // maxGameHoursGiven does the same for its flag.
            out.secondsGiven = true;
        } else if (flag == "--script") {
            if (!value(out.script) || out.script.empty()) return "--script needs a file or -";
        } else if (flag == "--until-mode") {
            // Read into a local because untilMode must stay unset unless the value is good. Only
            // the lower bound can be tested here; the upper one waits for CheckAgainstModes.
            int mode = 0;
            if (!value(text) || !ParseInteger(text, mode) || mode < 0)
                return "--until-mode needs a mode number";
            out.untilMode = mode;
        } else if (flag == "--max-game-hours") {
            if (!value(text) || !ParseDouble(text, out.maxGameHours) || out.maxGameHours <= 0.0)
                return "--max-game-hours needs a positive number";
            out.maxGameHoursGiven = true;
        } else if (flag == "--report") {
            if (!value(out.report) || out.report.empty()) return "--report needs a folder";
        } else if (flag == "--idle-hours") {
            double hours = 0.0;
            // The limit works out at 8760 hours, itself still accepted.
            if (!value(text) || !ParseDouble(text, hours) || hours <= 0.0 || hours > 24.0 * 365.0)
                return "--idle-hours needs a number of hours above 0, up to a year";
            out.idleHours = hours;
        } else if (flag == "--ad-fill") {
            if (!value(text) || !ParseDouble(text, out.adFill) || out.adFill < 0.0 || out.adFill > 1.0)
                return "--ad-fill needs a number from 0 to 1";
        } else if (flag == "--ad-load-seconds") {
            if (!value(text) || !ParseDouble(text, out.adLoadSeconds) || out.adLoadSeconds < 0.0 ||
                out.adLoadSeconds > 86400.0)
                return "--ad-load-seconds needs a number of seconds from 0 to 86400";
        } else if (flag == "--help" || flag == "-h") {
            // Returns at once, so arguments after the help flag are not looked at and the
            // combination checks do not run.
            return std::string();
        } else {
            return "unknown flag " + flag;
        }
    }
    // These checks come after the loop so that the order of the flags does not matter.
    if (out.bot && !out.script.empty()) return "--bot and --script exclude each other";
    if (!out.report.empty() && (out.bot || !out.script.empty()))
        return "--report plays the bot itself; it excludes --bot and --script";
    if (!out.report.empty() && !out.dataDir.empty())
        return "--report plays from a fresh start in memory; it takes no --data-dir";
    // Either flag will do, since a report plays the bot without --bot.
    if (out.botAds && !out.bot && out.report.empty()) return "--bot-ads needs --bot or --report";
    if (out.idleHours && out.report.empty()) return "--idle-hours needs --report";
    if (memoryGiven && !out.dataDir.empty()) return "--memory and --data-dir exclude each other";
    // Far more frames than any run plays, and still exact as a count.
    if (out.seconds * out.fps >= 1e15) return "--seconds at --fps is more frames than a run counts";
    // Storage follows from the data folder alone; --memory only states the default and serves the
    // conflict check above. This has to be set before the commit log check, which reads it.
    out.memory = out.dataDir.empty();
    if (out.memory && !out.commitLog.empty()) return "--commit-log needs a data folder (--data-dir)";
    return std::nullopt;
}

std::optional<std::string> SimOptions::CheckAgainstModes(int modeCount) const {
    // Modes count from 0: with a modeCount of 5, mode 4 passes and 5 is refused. Without
    // --until-mode there is nothing to check.
    if (untilMode && *untilMode >= modeCount)
        return "--until-mode " + std::to_string(*untilMode) + " is past the last mode (the game has " +
               std::to_string(modeCount) + ", numbered from 0)";
    return std::nullopt;
}

} // namespace buzz
