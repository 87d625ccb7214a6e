// The game on a data folder on disk: what an action saves reaches the disk whole by the
// time the game quits, even when the quit comes right after the tap.
#include "harness/GameSession.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/CommittingFolder.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace buzz
