// The save file: creation, round trip, the self-check against hand edits, arrays of
// another length, and files that are no JSON object at all.
#include "money/SaveLoad.h"
#include "MoneyFixture.h"
#include "money/CurrencyData.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace buzz {
namespace {

// Runs SaveLoad on the fixture's data folder and checks both the file text and
// CurrencyData::Instance. FreshLoad plays the part of a game start: it makes a default record and
// loads the file over it, so a value survives only if SaveProgress ran before. Tests that damage
// the file rewrite its text between two such starts. A reset is recognised by its warning in the
// log, and that stays visible until the log is cleared. The last test uses an application of its
// own with a real directory.
class SaveLoadTest : public testing::MoneyTest {
  protected:
    // A missing file and an empty one both give empty text here; tests that need the difference
    // ask Exists.
    std::string File() { return Data().Read(SaveLoad::FileName).value_or(""); }

    // What each owner does at its first frame.
    CurrencyData& FreshLoad() {
        // The record has to exist before the load, which fills it. Take the returned reference
        // anew after each call, as this step renews the current record.
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        return *CurrencyData::Instance;
    }

    bool WasReset() const {
        // Searches everything logged so far, so a test that has already seen one reset must clear
        // the log before asking again.
        return log.Contains(LogLevel::Warning, "Save file modification detected, Resetting your progress !");
    }

    static void ExpectDefaults(const CurrencyData& record) {
        EXPECT_EQ(record.currencyValue, "300");
        EXPECT_EQ(record.LevelUpPrice, "500");
        EXPECT_EQ(record.Cash, "0");
        for (const auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                                   &record.PlantPrice, &record.FlowerPrice})
            EXPECT_EQ(*prices, std::vector<std::string>(10, "100"));
    }

    // Replaces every occurrence, so a value inside the self-check text changes too.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text. Otherwise a replacement that contains the
        // searched text, such as a to aa, would be found again without end.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(SaveLoadTest, FirstStartCreatesTheFileWhichThenPassesTheCheck) {
    EXPECT_FALSE(Data().Exists(SaveLoad::FileName));
    ExpectDefaults(FreshLoad());
    const std::string written = File();
    ASSERT_FALSE(written.empty());
    // Members in declared order, each value twice: as a member and inside the self-check.
    const std::size_t hash = written.find("\"hashOfSaveData\"");
    // Inside the self-check the quotes carry backslashes, so this pattern skips that copy and
    // finds the member, although the copy comes earlier in the file.
    const std::size_t money = written.find("\"currencyValue\": \"300\"");
    const std::size_t cash = written.find("\"Cash\": \"0\"");
    EXPECT_LT(hash, money);
    EXPECT_LT(money, cash);
    EXPECT_NE(written.find("\\\"currencyValue\\\": \\\"300\\\""), std::string::npos);

    FreshLoad();
    EXPECT_FALSE(WasReset());
    // A load that passes the check leaves the file byte for byte as it was.
    EXPECT_EQ(File(), written);
}

TEST_F(SaveLoadTest, SavedValuesComeBack) {
    CurrencyData& record = FreshLoad();
    // Thirty digits are more than a 64-bit integer can hold; money is kept as text, so they must
    // come back digit for digit.
    record.currencyValue = "123456789012345678901234567890";
    record.Cash = "75";
    record.LevelUpPrice = "2500";
    record.HiringUpgrade[3] = "4300";
    record.FlowerPrice[9] = "17";
    SaveLoad::SaveProgress();

    const CurrencyData& loaded = FreshLoad();
    EXPECT_FALSE(WasReset());
    EXPECT_EQ(loaded.currencyValue, "123456789012345678901234567890");
    EXPECT_EQ(loaded.Cash, "75");
    EXPECT_EQ(loaded.LevelUpPrice, "2500");
    EXPECT_EQ(loaded.HiringUpgrade[3], "4300");
    EXPECT_EQ(loaded.FlowerPrice[9], "17");
    EXPECT_EQ(SaveLoad::GetSavePath(), Data().PathOf("SavedGame.json"));
}

TEST_F(SaveLoadTest, HandEditedMoneyResetsToTheDefaults) {
    FreshLoad().currencyValue = "1000";
    SaveLoad::SaveProgress();
    // A value outside the save file, used at the end to show that the reset stays within that
    // file.
    Store().SetInt("beeCount0", 6);
    // Only the member, not the copy inside the self-check.
    std::string edited = File();
    const std::string member = "\"currencyValue\": \"1000\"";
    // The self-check still says 1000 after this, and that mismatch is what triggers the reset.
    edited.replace(edited.find(member), member.size(), "\"currencyValue\": \"999999999\"");
    Data().Write(SaveLoad::FileName, edited);

    ExpectDefaults(FreshLoad());
    EXPECT_TRUE(WasReset());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The new file holds the defaults and passes; the preference store is not touched.
    log.Clear();
    ExpectDefaults(FreshLoad());
    EXPECT_FALSE(WasReset());
    EXPECT_EQ(Store().GetInt("beeCount0"), 6);
}

TEST_F(SaveLoadTest, ConsistentEditIsAccepted) {
    FreshLoad();
    // Two passes are needed because the two copies are spelled differently: the first changes the
    // plain member, the second the one with escaped quotes. With both at 42 the file agrees with
    // itself.
    std::string edited = ReplaceAll(File(), "\"Cash\": \"0\"", "\"Cash\": \"42\"");
    edited = ReplaceAll(edited, "\\\"Cash\\\": \\\"0\\\"", "\\\"Cash\\\": \\\"42\\\"");
    Data().Write(SaveLoad::FileName, edited);
    EXPECT_EQ(FreshLoad().Cash, "42");
    EXPECT_FALSE(WasReset());
}

TEST_F(SaveLoadTest, ArraysOfAnotherLengthTakeTheFilesLength) {
    CurrencyData& record = FreshLoad();
    record.SpeedUpgrade = {"700", "800", "900"};
    record.PlantPrice = {};
    SaveLoad::SaveProgress();

    const CurrencyData& loaded = FreshLoad();
    EXPECT_FALSE(WasReset());
    EXPECT_EQ(loaded.SpeedUpgrade, (std::vector<std::string>{"700", "800", "900"}));
    EXPECT_TRUE(loaded.PlantPrice.empty());
    // Reads beyond them give the default price with a warning, never an out-of-range access.
    EXPECT_EQ(CurrencyData::GetPrice(loaded.SpeedUpgrade, 5), "100");
    EXPECT_EQ(CurrencyData::GetPrice(loaded.PlantPrice, 0), "100");
    // One warning for each read past the end; loading arrays of 3 and 0 entries adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(SaveLoadTest, UnreadableOrForeignFilesCountAsChanged) {
    // The last text holds a NUL byte, so its length of 11 is given explicitly; without it the
    // string would end after two bytes.
    const std::string files[] = {
        "",
        "not json",
        "{",
        "[\"300\"]",
        "\"300\"",
        "42",
        "null",
        "{}", // no self-check
        "{\"currencyValue\": \"5000000\"}",
        "{\"hashOfSaveData\": 7, \"currencyValue\": \"1\"}",
        std::string("\xff\xfe\x00\x01garbage", 11),
    };
    for (const std::string& text : files) {
        log.Clear();
        Data().Write(SaveLoad::FileName, text);
        ExpectDefaults(FreshLoad());
        EXPECT_TRUE(WasReset()) << text;
        // The reset just provoked must not count against the second load, which reads the
        // rewritten file.
        log.Clear();
        FreshLoad();
        EXPECT_FALSE(WasReset()) << "the rewritten file passes: " << text;
    }
}

TEST_F(SaveLoadTest, WrongMemberTypesLeaveTheFieldAndTheCheckDecides) {
    FreshLoad();
    // The self-check still describes the defaults, so a member of the wrong type is ignored.
    Data().Write(SaveLoad::FileName, ReplaceAll(File(), "\"Cash\": \"0\"", "\"Cash\": 0"));
    // The number is ignored and Cash keeps its default 0, the same value the self-check holds. Had
    // the saved Cash been 75, the default would disagree with the check and cause a reset.
    EXPECT_EQ(FreshLoad().Cash, "0");
    EXPECT_FALSE(WasReset());
}

TEST_F(SaveLoadTest, DeleteProgressRemovesTheFileOnlyIfThere) {
    // Deleting before any file exists must pass without a warning.
    SaveLoad::DeleteProgress();
    FreshLoad();
    SaveLoad::DeleteProgress();
    EXPECT_FALSE(Data().Exists(SaveLoad::FileName));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveLoadTest, SavingWithoutACurrentRecordSavesTheDefaults) {
    // Leaves no current record at all, so SaveProgress has no values to write and falls back to
    // the defaults.
    CurrencyData::Instance.reset();
    SaveLoad::SaveProgress();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No money record"));
    ExpectDefaults(FreshLoad());
    EXPECT_FALSE(WasReset());
}

TEST(SaveLoadDiskTest, RoundTripOnDiskLeavesOnlyTheSaveFile) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("buzz_saveload_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner block ends the application before the directory is listed, so whatever it does
        // on shutdown is included.
        ApplicationSettings settings;
        settings.dataDir = dir;
        Application app{settings};
        LogCapture log;
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        CurrencyData::Instance->currencyValue = "987654321";
        SaveLoad::SaveProgress();
        // The second save has to replace a file that already exists, a different path from
        // creating it.
        SaveLoad::SaveProgress();
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        EXPECT_EQ(CurrencyData::Instance->currencyValue, "987654321");
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(std::filesystem::exists(dir / "SavedGame.json"));
    }
    // No temporary file of the atomic replace is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Other files are allowed here; a leftover such as SavedGame.json.tmp would fail.
        EXPECT_TRUE(name == "SavedGame.json" || name.find("SavedGame") == std::string::npos) << name;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace buzz
