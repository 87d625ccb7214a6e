// Backing progress up through the settings' More page, on data folders on disk: an export
// imported into a fresh folder brings the same progress back; a damaged, truncated,
// foreign or newer code is refused and leaves the folder's files as they were; an import
// never pays the time since the export as offline earnings.
#include "harness/GameSession.h"
#include "harness/GameState.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "platform/BackupExchange.h"
#include "platform/Crc32.h"
#include "platform/DataFolder.h"
#include "platform/World.h"
#include "progression/BackupCode.h"
#include "progression/CurrencyManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace buzz {
namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr std::string_view BackupFile = FolderBackupExchange::FileName;

// Each test gets its own session and list of folders. The session can be replaced during a test,
// to move to another folder, while the folders stay until TearDown.
class BackupScenarioTest : public ::testing::Test {
  protected:
    // The session is ended before the folders go, since it works on files inside them.
    void TearDown() override {
        session.reset();
        for (const fs::path& folder : folders)
            fs::remove_all(folder);
    }

    // Only picks a random name and records it for removal; the directory is not created here.
    fs::path NewFolder() {
        folders.push_back(fs::temp_directory_path() /
                          ("buzz-backup-" + std::to_string(std::random_device{}())));
        return folders.back();
    }

    // The game on `folder`, the loading panel gone.
    void Open(const fs::path& folder) {
        // Ends the old game before the new one is built. The assignment below would otherwise
        // construct the new session while the old one was still alive.
        session.reset();
        SessionSettings settings;
        settings.tutorialDone = true;
        settings.app.dataDir = folder;
        // A fixed seed, so that each session starts from the same random sequence.
        settings.app.seed = 7;
        settings.install = [](Application& app) { return GameScenes::Install(app); };
        session = std::make_unique<GameSession>(std::move(settings));
        ASSERT_TRUE(session->Started());
        ASSERT_TRUE(InGame());
    }

    bool InGame() {
        // Waits for the scene and for the currency manager, which Play uses right away. The 7.5
        // seconds that follow pass even when the wait fails or is met at once; the result tells
        // only whether the game was entered.
        const bool entered = session->AdvanceUntil(
            [&] {
                return session->GetWorld().ActiveSceneName() == GamePlayScene::Name &&
                       CurrencyManager::Instance;
            },
            10.0);
        session->Advance(7.5);
        return entered;
    }

    void Tap(std::string_view path) {
        std::string error;
        bool found = false;
        // Two things are checked: that the path was found, and that the object which took the tap
        // is the one named, so a panel lying over a button makes the test fail. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        SceneObject* took = session->Tap(path, error, found);
        ASSERT_TRUE(found) << error;
        ASSERT_TRUE(took) << path;
        EXPECT_EQ(ObjectPath::Of(*took), path);
    }

    void OnMorePage() {
        Tap("UI/MainUI/SettingsButton");
        Tap("UI/SettingsPanel/MoreButton");
    }

    bool Shown(std::string_view path) {
        // Resolved anew on each call, as the world can change with a restart or an import. A path
        // that leads to nothing counts as not shown.
        SceneObject* object = ObjectPath::Resolve(session->GetWorld(), path);
        return object && object->ActiveInHierarchy();
    }

    ordered_json State() { return GameState::Collect(session->GetWorld(), session->SceneSeconds()); }

    // What a player's progress is: what a backup must bring back.
    ordered_json Progress() {
        // One snapshot is read for all the keys, so the parts belong to the same moment. A key the
        // state lacks is left out, and two results then differ if only one of them has it.
        const ordered_json state = State();
        ordered_json progress;
        for (const char* key : {"money", "cash", "levels", "mode", "stats"})
            if (state.contains(key)) progress[key] = state[key];
        // The time played goes on from the imported one (see TimePlayed()); the rest stands.
        if (progress.contains("stats")) progress["stats"].erase("timePlayed");
        return progress;
    }

    long long TimePlayed() { return State()["stats"]["timePlayed"].get<long long>(); }

    // Some progress of its own: money, a hire, a speed level.
    void Play() {
        // Enough money for both purchases, so the folder's progress differs from a fresh one in
        // more than its balance.
        CurrencyManager::Instance->AddMoney("5000000");
        Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
        Tap("UI/MainUI/UpgradePanel/Speed/BuyButton");
        session->Advance(3.0);
    }

    static std::string FileText(const fs::path& file) {
        // A missing file reads as an empty string, so a file that vanished still shows as a
        // difference from its earlier text.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const fs::path& file, const std::string& text) {
        // Replaces the old content. The stream is a temporary, closed at the end of the statement,
        // so the text is in the file before the next tap.
        std::ofstream(file, std::ios::binary) << text;
    }
    // The saved progress on the disk, everything committed written.
    std::pair<std::string, std::string> OnDisk(const fs::path& folder) {
        // Without the flush the files could lag behind the game, and two readings could differ
        // with no change of progress between them.
        session->App().Data().Flush();
        return {FileText(folder / "SavedGame.json"), FileText(folder / "preferences.json")};
    }

    std::unique_ptr<GameSession> session;
    std::vector<fs::path> folders;
};

TEST_F(BackupScenarioTest, AnExportImportedIntoAFreshFolderBringsTheSameProgressBack) {
    const fs::path home = NewFolder(), away = NewFolder();
    Open(home);
    Play();
    OnMorePage();
    Tap("UI/SettingsPanel/BackupRow/ExportButton");
    ASSERT_TRUE(Shown("UI/BackupPanel"));
    EXPECT_TRUE(Shown("UI/BackupPanel/OkButton"));
    EXPECT_FALSE(Shown("UI/BackupPanel/YesButton"));
    const std::string path = (home / BackupFile).string();
    EXPECT_EQ(State()["backup"]["lastExport"], path);
    EXPECT_NE(State()["backup"]["message"].get<std::string>().find(path), std::string::npos);
    // These values are copied out now because opening the second folder ends this session.
    const ordered_json before = Progress();
    const long long played = TimePlayed();
    const std::string level = std::to_string(State()["exp"]["level"].get<int>());
    // Formatted with the game's own function, since the question shows the money in its short
    // form.
    const std::string money = CurrencyData::ConvertedCurrency(State()["money"].get<std::string>());
    const std::string code = FileText(home / BackupFile);
    ASSERT_TRUE(code.starts_with(BackupCode::Prefix));

    Open(away);
    ASSERT_NE(Progress(), before) << "a fresh folder starts over";
    // Stands for the player carrying the file over: the code is put where the import looks for it.
    WriteFile(away / BackupFile, code);
    OnMorePage();
    // A no changes nothing.
    Tap("UI/SettingsPanel/BackupRow/ImportButton");
    ASSERT_TRUE(Shown("UI/BackupPanel/YesButton"));
    EXPECT_TRUE(State()["backup"]["asking"]);
    // The question says what the code brings back.
    const std::string question = State()["backup"]["message"];
    EXPECT_NE(question.find("level " + level + " in Meadow and " + money + " money"), std::string::npos)
        << question;
    Tap("UI/BackupPanel/NoButton");
    EXPECT_FALSE(Shown("UI/BackupPanel"));
    session->Advance(1.0);
    // Time is given to pass first, so that an import started in spite of the No would show here.
    EXPECT_NE(Progress(), before);

    Tap("UI/SettingsPanel/BackupRow/ImportButton");
    Tap("UI/BackupPanel/YesButton");
    // InGame is called again after the Yes, as the imported progress is looked at in a newly
    // entered game; its fixed 7.5 seconds give the change time.
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Progress(), before);
    // Not an equality: the clock runs on after the import, which is why Progress leaves this value
    // out.
    EXPECT_GE(TimePlayed(), played);
    EXPECT_EQ(State()["backup"]["lastImport"], (away / BackupFile).string());
    EXPECT_EQ(State()["backup"]["message"], "Progress imported.");
    // On the disk too: a plain restart finds the imported progress.
    ASSERT_TRUE(session->Restart());
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Progress(), before);
}

TEST_F(BackupScenarioTest, AnExportMovesACodeItDidNotWriteAsideAndReplacesItsOwn) {
    const fs::path home = NewFolder();
    Open(home);
    Play();
    OnMorePage();
    // A code from another device, put in to be imported, and Export pressed first.
    const std::string theirs = "BUZZWORK-BACKUP-1:from-the-phone:00000000\n";
    // The file is there before the first export, with content this folder never wrote, so the
    // export has to set it aside.
    WriteFile(home / BackupFile, theirs);
    Tap("UI/SettingsPanel/BackupRow/ExportButton");
    const fs::path earlier = home / FolderBackupExchange::EarlierFileName;
    EXPECT_EQ(FileText(earlier), theirs);
    EXPECT_EQ(State()["backup"]["keptEarlier"], earlier.string());
    const std::string message = State()["backup"]["message"];
    EXPECT_NE(message.find(std::string(FolderBackupExchange::EarlierFileName)), std::string::npos) << message;
    const std::string ours = FileText(home / BackupFile);
    EXPECT_TRUE(ours.starts_with(BackupCode::Prefix));
    Tap("UI/BackupPanel/OkButton");

    // A later export replaces our own code: the one set aside stays.
    CurrencyManager::Instance->AddMoney("777");
    session->Advance(2.0);
    Tap("UI/SettingsPanel/BackupRow/ExportButton");
    // The 777 added above makes the second code differ from the first, so a changed file proves
    // that the export wrote it again.
    EXPECT_NE(FileText(home / BackupFile), ours);
    EXPECT_EQ(FileText(earlier), theirs);
    // The field tells of the latest export only: a path when a file was moved, null when there was
    // nothing to move.
    EXPECT_TRUE(State()["backup"]["keptEarlier"].is_null());
    EXPECT_EQ(State()["backup"]["message"].get<std::string>().find("now in"), std::string::npos);
}

TEST_F(BackupScenarioTest, ARefusedCodeLeavesTheFolderAsItWas) {
    const fs::path home = NewFolder();
    Open(home);
    Play();
    OnMorePage();
    Tap("UI/SettingsPanel/BackupRow/ExportButton");
    Tap("UI/BackupPanel/OkButton");
    std::string code = FileText(home / BackupFile);
    // Without the trailing newlines the cuts and the change below fall on the code itself.
    while (!code.empty() && code.back() == '\n')
        code.pop_back();
    const std::string ours = std::string(BackupCode::Prefix) + std::to_string(BackupCode::Version) + ":";
    // Keeps the body and raises only the version. The body lies between the header and the last
    // colon: with a header of 18 characters and that colon at 118, the 100 characters from 18 on
    // are taken.
    std::string newer = std::string(BackupCode::Prefix) + std::to_string(BackupCode::Version + 1) + ":" +
                        code.substr(ours.size(), code.rfind(':') - ours.size());
    // Eight hex digits and the closing zero.
    char check[9];
    // The checksum is computed anew over the changed text; with the old one the code would count
    // as damaged before its version mattered.
    std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(Crc32(newer)));
    newer += std::string(":") + check;
    std::string changed = code;
    // An A becomes a B and anything else an A, so the character surely changes, while the checksum
    // at the end stays the old one.
    changed[code.size() / 2] = changed[code.size() / 2] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string code;
        BackupCode::Refusal refusal;
    } cases[] = {
        {"one character changed", changed, BackupCode::Refusal::Damaged},
        {"truncated", code.substr(0, code.size() * 2 / 3), BackupCode::Refusal::Damaged},
        {"a newer version", newer, BackupCode::Refusal::Newer},
        {"another game's", "SOMEGAME-SAVE-1:" + code.substr(ours.size()), BackupCode::Refusal::Foreign},
    };
    // Progress of a later moment, which a refused import must keep.
    CurrencyManager::Instance->AddMoney("777");
    session->Advance(1.0);
    const ordered_json progress = Progress();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(home / BackupFile, c.code);
        // Read after the code is in place and separately for each case, so the comparison below
        // covers this import alone.
        const auto files = OnDisk(home);
        Tap("UI/SettingsPanel/BackupRow/ImportButton");
        ASSERT_TRUE(Shown("UI/BackupPanel"));
        EXPECT_FALSE(Shown("UI/BackupPanel/YesButton"));
        EXPECT_FALSE(State()["backup"]["asking"]);
        const std::string message = State()["backup"]["message"];
        EXPECT_NE(message.find(BackupCode::Message(c.refusal)), std::string::npos) << message;
        EXPECT_EQ(OnDisk(home), files);
        EXPECT_EQ(Progress(), progress);
        // Closes the message so that the next round's tap reaches the Import button again.
        Tap("UI/BackupPanel/OkButton");
    }
}

TEST_F(BackupScenarioTest, AnImportFiveHoursAfterItsExportOffersNoOfflineEarnings) {
    const fs::path home = NewFolder();
    Open(home);
    Play();
    OnMorePage();
    Tap("UI/SettingsPanel/BackupRow/ExportButton");
    Tap("UI/BackupPanel/OkButton");
    constexpr double fiveHours = 5 * 3600.0;
    ASSERT_TRUE(session->Restart(fiveHours));
    ASSERT_TRUE(InGame());
    // The control for the rest of the test: the same five hours do earn something without an
    // import, so the later absence of an offer means something.
    ASSERT_TRUE(State()["offline"]["offered"]) << "five hours away earn something";
    // Taken, and then the progress of before the time away comes back with its moments.
    Tap("UI/OfflineRewardPanel/CloseButton");
    session->Advance(2.0);
    OnMorePage();
    // The code still holds the moments of the export, 18000 seconds back. Taken as they are, they
    // would make the import look like a return after five hours.
    Tap("UI/SettingsPanel/BackupRow/ImportButton");
    Tap("UI/BackupPanel/YesButton");
    ASSERT_TRUE(InGame());
    EXPECT_FALSE(State()["offline"]["offered"]) << State()["offline"].dump();
    // A further restart reads the moments from the disk. Had the old ones been saved there, the
    // time away would come to over five hours and not about a minute.
    ASSERT_TRUE(session->Restart(60.0));
    ASSERT_TRUE(InGame());
    EXPECT_FALSE(State()["offline"]["offered"]) << State()["offline"].dump();
}

} // namespace
} // namespace buzz
