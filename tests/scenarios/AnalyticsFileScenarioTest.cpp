// The analytics file of a real run on a data folder: one valid JSON line per event, the
// ads' events in the order they happened, and no setting of the build anywhere.
#include "harness/GameSession.h"
#include "harness/ObjectPath.h"
#include "platform/LocalAnalytics.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/TextResources.h"
#include "scenes/GameScenes.h"
#include "services/AdServiceManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace buzz {
namespace {

// Opened in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// string and no error; for the analytics file, the comparison of names then fails on an empty
// list.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AnalyticsFileScenarioTest, HoldsOneValidLinePerEventAndNoSettingValue) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("buzz-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed in the folder name can repeat from run to run, and a failed ASSERT returns before
    // the removal at the end. Lines left by such a run could be counted with this run's events.
    std::filesystem::remove_all(data);
    const AdSettings secrets = ServiceSettings::Read(DirectoryTextResources(BUZZ_CONTENT_DIR)).ads;
    // An empty key would match at position 0 of any text, so the searches below need one with
    // content.
    ASSERT_FALSE(secrets.sdkKey.empty());
    // Created before the session and read after it, so start-up and shutdown both fall within its
    // lifetime.
    LogCapture log;
    {
        // The session lives in this inner block so that it is destroyed before its files are read.
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.dataDir = data;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        GameSession session(std::move(settings));
        // Looked up anew on each call; the wait below also allows for a null manager.
        const auto ads = [] { return AdServiceManager::Instance(); };
        ASSERT_TRUE(session.AdvanceUntil([&] { return ads() && ads()->isRewardedAvailable(); }, 15.0));
        std::string error;
        bool found = false;
        ads()->ShowRewarded();
        session.Advance(5.0);
        session.Tap("UI/AdScreen/CloseButton", error, found);
        ASSERT_TRUE(found) << error;
        ASSERT_TRUE(session.AdvanceUntil([&] { return ads()->isInterstitialAvailable(); }, 5.0));
        ads()->ShowInterstitial();
        session.Advance(3.0);
        session.Tap("UI/AdScreen/CloseButton", error, found);
        ads()->EventLog("settings_opened");
    }
    std::vector<std::string> names;
    std::istringstream lines(Contents(data / LocalAnalytics::FileName));
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a malformed line gives a discarded value, which is no object, so
        // the assertion prints the line instead of the parser throwing.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        EXPECT_TRUE(event["time"].is_number()) << line;
        ASSERT_TRUE(event["name"].is_string()) << line;
        ASSERT_TRUE(event["parameters"].is_array()) << line;
        for (const auto& parameter : event["parameters"]) {
            ASSERT_TRUE(parameter["name"].is_string()) << line;
            // The declared type and the JSON kind have to agree: a "double" whose value is "3" in
            // quotes fails both tests.
            const bool text = parameter["type"] == "string" && parameter["value"].is_string();
            const bool number = parameter["type"] == "double" && parameter["value"].is_number();
            EXPECT_TRUE(text || number) << line;
        }
        names.push_back(event["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"rewarded_shown", "ad_impression", "interstitial_shown",
                                               "ad_impression", "settings_opened"}));
    for (const auto& file : std::filesystem::directory_iterator(data))
        EXPECT_EQ(Contents(file.path()).find(secrets.sdkKey), std::string::npos) << file.path();
    EXPECT_EQ(Contents(data / "commit-record.json").find("analytics"), std::string::npos)
        << "the analytics file is no part of the save's commits";
    for (const LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.text.find(secrets.sdkKey), std::string::npos) << entry.text;
    std::filesystem::remove_all(data);
}

} // namespace
} // namespace buzz
