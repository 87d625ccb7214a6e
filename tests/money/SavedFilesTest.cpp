// The saved files as a start finds them after something outside the game broke them: what
// each malformed, refused or unreadable file gives. A file that was read and refused is
// kept as NAME.rejected and the generation before is restored; with no generation before
// the save is reset; a file that cannot be read stops the start and nothing is written.
#include "money/SavedFiles.h"
#include "../platform/FaultyDataFolder.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/Application.h"
#include "platform/CommittingFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace buzz {
namespace {

// Opens a CommittingFolder on a FaultyDataFolder, damages what lies beneath it and opens it again,
// as a new start would. The first folder's writes and commits build the generations, and it is
// gone before the damage is done. SavedFiles::Usable goes into each folder to judge the files it
// finds, so a restore happens before the game's own load runs. LoadedMoney then shows which save
// the game ended up with: 111 for the generation before, 222 for the latest, 300 for a reset.
constexpr std::string_view Save = SaveLoad::FileName;
constexpr std::string_view Prefs = FilePreferenceStore::DefaultFileName;
const std::string Rejected = CommitRecord::RejectedNameOf(Save);
const std::string SomePrefs = "{\n    \"SaveMode\": 0\n}";

// A save file as the game writes it, holding `money`.
std::string SaveWithMoney(const std::string& money) {
    // The text comes from the real save code in a short-lived application, so its self-check
    // matches its values. Call this before a test creates its own application, so that the two do
    // not overlap.
    ApplicationSettings settings;
    settings.memoryStorage = true;
    Application app(settings);
    CurrencyData::MakeFreshInstance();
    CurrencyData::Instance->currencyValue = money;
    SaveLoad::SaveProgress();
    return *app.Data().Read(Save);
}

std::unique_ptr<CommittingFolder> Start(std::shared_ptr<FaultyDataFolder> disk) {
    return std::make_unique<CommittingFolder>(
        disk,
        [](GenerationWriter generations) {
            // The tests look at the disk straight after Commit, so the writer made here has to
            // finish its work within that call.
            return std::make_unique<InlineCommitWriter>(std::move(generations));
        },
        SavedFiles::Usable);
}

// What the money record holds after the game's load on `folder` (an application must run).
std::string LoadedMoney(DataFolder& folder) {
    // Starting from a fresh record keeps the money of an earlier case from passing as this one's
    // result.
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress(folder);
    return CurrencyData::Instance->currencyValue;
}

ApplicationSettings InMemory() {
    ApplicationSettings settings;
    settings.memoryStorage = true;
    return settings;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Changes the first match and nothing after it, so in a save the self-check keeps the old
    // value. A text without a match comes back unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Broken {
    std::string what;
    std::string content;
};

// Ways a save file that once held 222 can be broken, each with a name for the failure message.
std::vector<Broken> BrokenSaves(const std::string& save) {
    // Tests pick cases by position, so keep the order: 0 is not JSON, 5 is the edited money. The
    // NUL case gives its length of 23 because the text would otherwise end at the NUL, and its
    // literal is split because \022 would be read as one octal character.
    std::vector<Broken> cases = {
        {"not JSON", "these are not the bytes of a save"},
        {"a JSON array", "[1, 2, 3]"},
        {"money of the wrong type", Replaced(save, "\"currencyValue\": \"222\"", "\"currencyValue\": 222")},
        {"the money missing", Replaced(save, "\"currencyValue\": \"222\",", "")},
        {"a NUL byte in the money", Replaced(save, "\"currencyValue\": \"222\"",
                                             std::string("\"currencyValue\": \"2\0"
                                                         "22\"",
                                                         23))},
        {"money edited by hand",
         Replaced(save, "\"currencyValue\": \"222\"", "\"currencyValue\": \"999999\"")},
        {"a huge money", Replaced(save, "\"currencyValue\": \"222\"",
                                  "\"currencyValue\": \"" + std::string(5000, '9') + "\"")},
    };
    // Cuts run from the empty text to one byte short of the whole. The full length is left out
    // because that save is valid.
    for (size_t length = 0; length < save.size(); ++length)
        cases.push_back({"cut at " + std::to_string(length), save.substr(0, length)});
    return cases;
}

TEST(SavedFilesTest, ABrokenSaveIsKeptAsideAndTheGenerationBeforeComesBack) {
    const std::string before = SaveWithMoney("111");
    const std::string save = SaveWithMoney("222");
    Application app(InMemory());
    for (const Broken& broken : BrokenSaves(save)) {
        SCOPED_TRACE(broken.what);
        // Proves that the damage took effect; on a text that still passes, the checks below would
        // say nothing about a restore.
        ASSERT_FALSE(SaveLoad::PassesSelfCheck(broken.content));
        auto disk = std::make_shared<FaultyDataFolder>();
        {
            // The first commit makes generation 1 with money 111, the second replaces the save
            // with 222. The preferences are not written again, so they must outlast the later
            // restore unchanged.
            auto folder = Start(disk);
            folder->Write(Save, before);
            folder->Write(Prefs, SomePrefs);
            folder->Commit();
            folder->Write(Save, save);
            folder->Commit();
        }
        // Writes to the files beneath the folder, so no commit knows of the change.
        disk->Files().Write(Save, broken.content);
        // Capturing starts after the setup, so what is logged from here on belongs to the second
        // start.
        LogCapture log;
        std::shared_ptr<CommittingFolder> folder = Start(disk);
        EXPECT_EQ(LoadedMoney(*folder), "111");
        // By the time the game loads, the older save is already back in place, so the load finds
        // nothing to reset.
        EXPECT_FALSE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored generation 1"));
        EXPECT_EQ(disk->Read(Rejected), broken.content);
        EXPECT_EQ(disk->Read(Save), before);
        EXPECT_EQ(disk->Read(Prefs), SomePrefs);
    }
}

TEST(SavedFilesTest, ABrokenSaveWithNoGenerationBeforeIsResetAndKept) {
    const std::string save = SaveWithMoney("222");
    Application app(InMemory());
    // Takes three kinds of damage: no JSON at all, a valid file with edited money, and a save
    // missing just its last byte.
    for (const Broken& broken : {BrokenSaves(save)[0], BrokenSaves(save)[5], BrokenSaves(save).back()}) {
        SCOPED_TRACE(broken.what);
        // Written before commits existed: no record, nothing to go back to.
        auto disk = std::make_shared<FaultyDataFolder>();
        disk->Files().Write(Save, broken.content);
        LogCapture log;
        std::shared_ptr<CommittingFolder> folder = Start(disk);
        EXPECT_EQ(LoadedMoney(*folder), "300");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
        // The reset wrote its defaults through the folder; the commit brings them to the disk,
        // where the next lines look for them.
        folder->Commit();
        EXPECT_EQ(disk->Read(Rejected), broken.content);
        EXPECT_TRUE(SaveLoad::PassesSelfCheck(disk->Read(Save).value_or("")));
    }
}

TEST(SavedFilesTest, AFileThatCannotBeReadStopsTheStartAndNothingIsWrittenOverIt) {
    const std::string save = SaveWithMoney("222");
    Application app(InMemory());
    for (const auto& [name, error] : std::vector<std::pair<std::string_view, int>>{
             {Save, EACCES}, {Save, EIO}, {Prefs, EACCES}, {Prefs, EIO}}) {
        SCOPED_TRACE(std::string(name) + ": " + std::strerror(error));
        auto disk = std::make_shared<FaultyDataFolder>();
        {
            auto folder = Start(disk);
            folder->Write(Save, save);
            folder->Write(Prefs, SomePrefs);
            folder->Commit();
        }
        // Set after the first folder has committed, so the failure meets the second start and not
        // the setup.
        disk->FailRead(std::string(name), error);
        // Compared again at the end: the second start, the load and the commit together must add
        // no step on the disk.
        const long steps = disk->Steps();
        LogCapture log;
        std::shared_ptr<CommittingFolder> folder = Start(disk);
        const std::optional<std::string> message = SavedFiles::Unreadable(*folder);
        ASSERT_TRUE(message);
        // The message must name the full path and the system's reason, so that a player can find
        // the file and see what is wrong.
        EXPECT_NE(message->find(disk->PathOf(name)), std::string::npos) << *message;
        EXPECT_NE(message->find(std::strerror(error)), std::string::npos) << *message;
        // Even a load that went ahead would not reset it.
        if (name == Save) {
            LoadedMoney(*folder);
            EXPECT_FALSE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
        }
        // Commits on purpose after the failed read, to show that even this leaves the unreadable
        // file alone.
        folder->Commit();
        EXPECT_EQ(disk->Steps(), steps);
    }
}

TEST(SavedFilesTest, ADirectoryInPlaceOfTheSaveIsAnUnreadableFile) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("buzz-saved-" + std::to_string(std::random_device{}()));
    // A directory bearing the save's name exists but cannot be read as a file, which must be
    // reported and not taken for a missing save.
    std::filesystem::create_directories(root / std::string(Save));
    DiskDataFolder disk(root);
    const std::optional<std::string> message = SavedFiles::Unreadable(disk);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("Is a directory"), std::string::npos) << *message;
    std::filesystem::remove_all(root);
}

TEST(SavedFilesTest, WhatTheGameWritesIsUsable) {
    EXPECT_TRUE(SavedFiles::Usable(Save, SaveWithMoney("123")));
    EXPECT_TRUE(SavedFiles::Usable(Prefs, SomePrefs));
    // Five characters are the brace, the line feed and three spaces: an object that never closes.
    EXPECT_FALSE(SavedFiles::Usable(Prefs, SomePrefs.substr(0, 5)));
    // Names other than the two known files are accepted whatever they hold.
    EXPECT_TRUE(SavedFiles::Usable("anything.else", "not checked"));
}

} // namespace
} // namespace buzz
