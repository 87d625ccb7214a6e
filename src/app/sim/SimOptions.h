// The sim's command line: frame rate, seed, storage, what to run (a scene for some
// seconds, a script, or the bot) and when to stop. Numbers are plain decimals.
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
    /// Data folder, so that a later run resumes from it; empty: none given.
    std::string dataDir;
    /// Keep the data folder and preferences in memory: on unless a data folder is given,
    /// so a run never leaves files in the working folder.
    bool memory = true;
    /// File to append a line to for every saved generation (see CommitLog); empty: none.
    std::string commitLog;
    /// Screen in CSS pixels, width by height. Default 540 x 960 (a portrait phone).
    int width = 540, height = 960;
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
    /// Game hours after which the bot gives up. Default 6 (12 played hours for a report).
    double maxGameHours = 6.0;
    bool maxGameHoursGiven = false;
    /// Folder to write the balance report into (the bot through every mode); empty: none.
    std::string report;
    /// Report: hours the game stays closed after each visit of 5 game minutes; none:
    /// played without a break.
    std::optional<double> idleHours;
    /// The bot watches rewarded ads where one pays for its next step. Default off.
    bool botAds = false;
    /// Share of the ad network's loads that bring an ad, 0 to 1. Default 1.
    double adFill = 1.0;
    /// Seconds the ad network takes to load an ad. Default 1.
    double adLoadSeconds = 1.0;
    /// The tutorial counts as played from the start (runs that play other features).
    bool tutorialDone = false;

    /// Parses argv; an error text on a bad or unknown flag.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, SimOptions& out);
    /// Checks the flags that depend on the content once it is read: an error text when
    /// --until-mode names a mode past the last of `modeCount`.
    std::optional<std::string> CheckAgainstModes(int modeCount) const;
    static const char* Usage();
};

} // namespace buzz
