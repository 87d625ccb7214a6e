// buzzwork-sim: the game with no window, at a fixed frame step, driven by a script or
// the bot, or simply run for some seconds. See docs/sim.md.
#include "CommitLog.h"
#include "SimOptions.h"
#include "SimScript.h"
#include "harness/BalanceRun.h"
#include "harness/GameBot.h"
#include "harness/GameSession.h"
#include "harness/GameState.h"
#include "harness/ReportPage.h"
#include "money/StoredRanges.h"
#include "platform/CommittingFolder.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Log.h"
#include "scenes/GameScenes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace buzz;

namespace {

SessionSettings MakeSettings(const SimOptions& options) {
    SessionSettings settings;
    settings.fps = options.fps;
    settings.screenSize = {options.width, options.height};
    settings.app.seed = options.seed;
    settings.app.dataDir = options.dataDir;
    settings.app.memoryStorage = options.memory;
    settings.tutorialDone = options.tutorialDone;
    const std::string scene = options.scene;
    settings.install = [scene, options](Application& app) -> std::optional<std::string> {
        if (auto* ads = dynamic_cast<LocalAdNetwork*>(&app.Ads())) {
            ads->Settings().fillRate = options.adFill;
            ads->Settings().loadSeconds = options.adLoadSeconds;
        }
        std::optional<std::string> first = GameScenes::Install(app);
        if (!first) return std::nullopt;
        if (scene.empty()) return first;
        if (!app.GetWorld().HasScene(scene)) {
            Log::Error("No scene named \"" + scene + "\"");
            return std::nullopt;
        }
        return scene;
    };
    return settings;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int RunBot(GameSession& session, const SimOptions& options, std::chrono::steady_clock::time_point start) {
    GameBot bot(session);
    bot.watchAds = options.botAds;
    const GameBot::Result result = bot.Play(options.untilMode, options.maxGameHours);
    nlohmann::ordered_json summary;
    summary["bot"] = result.reached ? "reached" : "failed";
    summary["message"] = result.message;
    summary["gameSeconds"] = result.gameSeconds;
    summary["gameMinutes"] = result.gameSeconds / 60.0;
    summary["wallSeconds"] = Since(start);
    summary["frames"] = session.Frames();
    summary["taps"] = result.taps;
    summary["purchases"] = result.purchases;
    summary["adFrames"] = result.adFrames;
    summary["adTaps"] = result.adTaps;
    if (session.Started()) {
        // Where the bot ended, not every click on its way there.
        GameState::MarkSoundsReported();
        summary["state"] = GameState::Collect(session.GetWorld(), session.SceneSeconds());
    }
    std::cout << summary.dump() << std::endl;
    if (!result.reached) std::cerr << "buzzwork-sim: bot " << result.message << "\n";
    return result.reached ? 0 : 1;
}

// Plays the bot through every mode and writes the report; prints where it went and the
// figures a designer reads first.
int RunReport(GameSession& session, const SimOptions& options, std::chrono::steady_clock::time_point start) {
    BalanceOptions run;
    run.watchAds = options.botAds;
    run.idleHours = options.idleHours;
    if (options.maxGameHoursGiven) run.maxGameHours = options.maxGameHours;
    const BalanceFigures figures = BalanceRun(session, run).Play();
    if (auto error = ReportPage::Write(figures, options.report)) {
        std::cerr << "buzzwork-sim: " << *error << "\n";
        return 2;
    }
    nlohmann::ordered_json summary;
    summary["report"] = options.report;
    summary["finished"] = figures.finished;
    summary["message"] = figures.message;
    summary["playedMinutes"] = figures.end.played;
    summary["elapsedMinutes"] = figures.end.elapsed;
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const BalanceFigures::Mode& mode : figures.modes)
        goals.push_back(mode.goal ? nlohmann::ordered_json(mode.goal->played) : nlohmann::ordered_json());
    summary["goalsPlayedMinutes"] = goals;
    summary["wallSeconds"] = Since(start);
    std::cout << summary.dump() << std::endl;
    return figures.finished ? 0 : 1;
}

int RunScript(GameSession& session, const SimOptions& options) {
    SimScript script(session, std::cout, std::cerr);
    if (options.script == "-") return script.Run(std::cin) ? 0 : 1;
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "buzzwork-sim: cannot read the script " << options.script << "\n";
        return 2;
    }
    return script.Run(file) ? 0 : 1;
}

// BUZZ_KILL_AT_WRITE_POINT=K: the process kills itself just before the K-th step of the
// saves' writer touches the disk (kill tests reach every step of a commit this way). The
// writer then writes one generation after another: a sim plays seconds of the game in a
// millisecond, and written a spacing apart, a moment of a few game seconds (a payment
// owed) would seldom reach the disk at all.
void KillAtWritePoint(GameSession& session) {
    const char* point = std::getenv("BUZZ_KILL_AT_WRITE_POINT");
    if (!point || !session.Commits()) return;
    session.Commits()->SetWriteSpacing(CommitWriter::Clock::duration::zero());
    const long at = std::strtol(point, nullptr, 10);
    session.Commits()->SetWritePointHook([at](long reached) {
        if (reached == at) std::raise(SIGKILL);
    });
}

} // namespace

int main(int argc, char** argv) {
    SimOptions options;
    if (auto error = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        if (!error->empty()) std::cerr << "buzzwork-sim: " << *error << "\n";
        std::cerr << SimOptions::Usage();
        return error->empty() ? 0 : 2;
    }
    const auto start = std::chrono::steady_clock::now();
    CommitLog commitLog;
    if (!options.commitLog.empty() && !commitLog.Open(options.commitLog)) return 2;
    GameSession session(MakeSettings(options));
    if (!session.Started()) return 1;
    // The content is read now; nothing has been played yet.
    if (auto error = options.CheckAgainstModes(StoredRanges::ModeCount())) {
        std::cerr << "buzzwork-sim: " << *error << "\n";
        return 2;
    }
    if (!options.commitLog.empty()) commitLog.Follow(session, options.dataDir);
    KillAtWritePoint(session);
    if (options.bot) return RunBot(session, options, start);
    if (!options.report.empty()) return RunReport(session, options, start);
    if (!options.script.empty()) return RunScript(session, options);
    session.Advance(options.seconds);
    nlohmann::ordered_json summary;
    summary["scene"] = session.GetWorld().ActiveSceneName();
    summary["frames"] = session.Frames();
    summary["sceneTime"] = session.SceneSeconds();
    summary["wallSeconds"] = Since(start);
    std::cout << summary.dump() << std::endl;
    return 0;
}
