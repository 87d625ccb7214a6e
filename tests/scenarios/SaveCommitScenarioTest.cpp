// The game on a data folder on disk: what an action saves reaches the disk whole by the
// time the game quits, even when the quit comes right after the tap.
#include "../platform/FaultyDataFolder.h"
#include "harness/GameSession.h"
#include "harness/GameState.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/Canvas.h"
#include "platform/CommittingFolder.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "progression/CurrencyManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GameScenes.h"
#include "scenes/SaveNoticeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

namespace buzz {
namespace {

constexpr std::string_view PreferenceFile = "preferences.json";

TEST(SaveCommitScenarioTest, APurchaseRightBeforeARestartIsOnTheDiskWhole) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("buzz-commit-" + std::to_string(std::random_device{}()));
    {
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.dataDir = root;
        settings.app.seed = 7;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        GameSession session(std::move(settings));
        ASSERT_TRUE(session.AdvanceUntil(
            [&] { return session.GetWorld().ActiveSceneName() == GamePlayScene::Name; }, 10.0));
        session.Advance(7.5); // past the loading panel
        const std::string before = CurrencyData::Instance->currencyValue;
        std::string error;
        bool found = false;
        session.Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton", error, found);
        ASSERT_TRUE(found) << error;
        ASSERT_NE(CurrencyData::Instance->currencyValue, before) << "the hire was bought";
        CommittingFolder& commits = *session.Commits();
        const std::optional<std::string> save = commits.Read(SaveLoad::FileName);
        const std::optional<std::string> preferences = commits.Read(PreferenceFile);
        ASSERT_TRUE(save && preferences);
        ASSERT_TRUE(session.Restart());

        DiskDataFolder disk(root);
        EXPECT_EQ(disk.Read(SaveLoad::FileName), save);
        EXPECT_EQ(disk.Read(PreferenceFile), preferences);
        EXPECT_FALSE(commits.Problem());
    }
    std::filesystem::remove_all(root);
}

// A data folder the game wrote before its saves were committed (no commit record): the
// player keeps every bit of progress, and the first save after it starts the generations.
TEST(SaveCommitScenarioTest, AFolderWrittenBeforeCommitsKeepsItsProgress) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("buzz-before-" + std::to_string(std::random_device{}()));
    std::filesystem::copy(std::filesystem::path(BUZZ_TEST_FIXTURES) / "data-before-commits", root);
    LogCapture log;
    {
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.dataDir = root;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        GameSession session(std::move(settings));
        const auto expectProgress = [&](const std::string& money) {
            ASSERT_TRUE(session.AdvanceUntil(
                [&] { return session.GetWorld().ActiveSceneName() == GamePlayScene::Name; }, 10.0));
            session.Advance(1.0);
            const auto state = GameState::Collect(session.GetWorld(), session.SceneSeconds());
            EXPECT_EQ(state["money"], money);
            EXPECT_EQ(state["prices"]["plant"], "12200");
            EXPECT_EQ(state["levels"]["bees"], 4);
            EXPECT_EQ(state["exp"]["level"], 4);
        };
        expectProgress("3250");
        EXPECT_EQ(session.Commits()->Recovered().generation, 0);
        CurrencyManager::Instance->AddMoney("100");
        ASSERT_TRUE(session.Restart());
        expectProgress("3350");
        EXPECT_GE(session.Commits()->Generation(), 1);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
    EXPECT_TRUE(std::filesystem::exists(root / std::string(CommitRecord::FileName)));
    std::filesystem::remove_all(root);
}

// A disk that stops taking writes (full, or made read-only): the notice shows on top of
// everything, in every scene, the game keeps playing on the newest state (a scene start
// never goes back to the older file), and once the disk takes writes the notice goes.
TEST(SaveCommitScenarioTest, ADiskThatRefusesWritesShowsTheNoticeAndLosesNothing) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        auto disk = std::make_shared<FaultyDataFolder>();
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.disk = disk;
        settings.app.seed = 7;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        GameSession session(std::move(settings));
        const auto enterGame = [&] {
            ASSERT_TRUE(session.AdvanceUntil(
                [&] { return session.GetWorld().ActiveSceneName() == GamePlayScene::Name; }, 10.0));
            session.Advance(1.0);
        };
        const auto state = [&] { return GameState::Collect(session.GetWorld(), session.SceneSeconds()); };
        enterGame();
        EXPECT_FALSE(state().contains("saveNotice"));

        disk->FailWrites(error);
        CurrencyManager::Instance->AddMoney("1000");
        const std::string money = CurrencyData::Instance->currencyValue;
        ASSERT_TRUE(session.Restart());
        session.StepFrames(2); // the first scene is built at the end of the first frame
        EXPECT_EQ(state()["saveNotice"], "Progress can't be saved: " + std::string(std::strerror(error)))
            << "shown from the first frame of the first scene";
        enterGame();
        EXPECT_EQ(state()["saveNotice"], "Progress can't be saved: " + std::string(std::strerror(error)));
        EXPECT_EQ(state()["money"], money);
        for (Canvas* canvas : session.GetWorld().FindComponents<Canvas>())
            EXPECT_TRUE(canvas->Object().name == "SaveNotice" ||
                        canvas->SortOrder() < SaveNoticeBuilder::SortOrder);

        disk->FailWrites(0);
        CurrencyManager::Instance->AddMoney("1"); // a newer generation is tried at once
        const std::string later = CurrencyData::Instance->currencyValue;
        ASSERT_TRUE(session.Restart());
        session.StepFrames(2); // the first scene is built at the end of the first frame
        EXPECT_FALSE(state().contains("saveNotice"));
        const std::string saved = disk->Read(SaveLoad::FileName).value_or("");
        EXPECT_TRUE(SaveLoad::PassesSelfCheck(saved));
        EXPECT_NE(saved.find("\"currencyValue\": \"" + later + "\""), std::string::npos);
    }
}

TEST(SaveCommitScenarioTest, ASaveThatCannotBeReadStopsTheStart) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("buzz-unreadable-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / std::string(SaveLoad::FileName));
    {
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.dataDir = root;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        LogCapture log;
        GameSession session(std::move(settings));
        EXPECT_FALSE(session.Started());
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 (root / std::string(SaveLoad::FileName)).string() + " (Is a directory)"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(root / std::string(SaveLoad::FileName)));
    EXPECT_FALSE(std::filesystem::exists(root / std::string(PreferenceFile)));
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace buzz
