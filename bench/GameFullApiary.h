// A game session in the largest mode with every bee hired, every plant planted and every
// flower bought, its hives built, past the start sequences: what the game benchmarks run.
#pragma once
#include "apiary/ProcessManager.h"
#include "harness/GameSession.h"
#include "money/Preferences.h"
#include "platform/TextResources.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <filesystem>
#include <memory>

namespace buzz {

inline std::unique_ptr<GameSession> FullApiarySession(bool memory,
                                                      const std::filesystem::path& dataDir = {}) {
    std::string error;
    auto content = GameContent::Load(DirectoryTextResources(BUZZ_CONTENT_DIR), error);
    if (!content) return nullptr;
    const int largest = static_cast<int>(content->LargestMode());
    const int bees = content->modes[largest].hiveCount / 2;
    SessionSettings settings;
    settings.tutorialDone = true;
    settings.app.memoryStorage = memory;
    settings.app.dataDir = dataDir;
    settings.install = [](Application& app) { return GameScenes::Install(app); };
    auto session = std::make_unique<GameSession>(std::move(settings));
    if (!session->Started()) return nullptr;
    ProcessManager::CurrentMode = largest;
    Preferences prefs = Preferences::Instance();
    prefs.SetModeSave(largest);
    prefs.SetFirstTimeGameStart(1);
    prefs.SetPlantLevel(18);
    prefs.SetFlowerLevel(36);
    prefs.SetBeeCount(bees);
    prefs.SetTotalBeeCount(bees);
    // As if the mode had been entered before, with an earning of its own (a mode entered
    // straight from an empty store would take the per-head earning 0 of the mode below).
    prefs.SetFirstTimeModeValueSave(1);
    prefs.SetPerHeadEarn(2000);
    // Spawning takes up to half a second a bee; the loading panel closes at 7 s.
    session->Advance(15.0);
    return session;
}

} // namespace buzz
