// Putting imported progress in place: both files reach the disk as one new generation
// over whatever the frame had not committed yet, the stored moments of every mode read as
// the moment of the import, and every other preference comes as the code has it.
#include "progression/BackupRestore.h"

#include "../money/MoneyFixture.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/CommittingFolder.h"
#include "platform/StoredMoment.h"

#include <memory>

namespace buzz {
namespace {

class BackupRestoreTest : public testing::MoneyTest {};

TEST_F(BackupRestoreTest, TheImportIsOneNewGenerationWithEveryMomentSetToNow) {
    // A save the game wrote, from the test's own application.
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    CurrencyData::Instance->currencyValue = "4242";
    SaveLoad::SaveProgress();
    const BackupContents imported{*Data().Read(SaveLoad::FileName), R"({
    "lastsavedate10": "9223372036854775807",
    "offlinelastsavedate13": "1",
    "offlinelastsavedate10": 1,
    "lastsavedate12": 0.5,
    "lastsavedateNote": 7,
    "Sound": 1,
    "Name": "hive"
})"};

    auto disk = std::make_shared<MemoryDataFolder>();
    CommittingFolder folder(disk, CommittingFolder::Writing::InFrame);
    FilePreferenceStore store(folder);
    store.SetString("Old", "gone after the import");
    store.Save();
    folder.Write(SaveLoad::FileName, "an older save");
    folder.Commit();
    const long long before = folder.Generation();
    // Writes of the frame the import came in, not committed yet.
    folder.Write(SaveLoad::FileName, "a save of the frame");
    store.SetInt("Sound", 0);
    store.Save();

    const DateTime now =
        DateTime::LocalFromUtcTicks(DateTime::UnixEpochTicks + 1700000000 * DateTime::TicksPerSecond, 3600);
    std::string problem;
    ASSERT_TRUE(BackupRestore::Restore(folder, store, imported, now, problem)) << problem;
    EXPECT_EQ(folder.Generation(), before + 1);
    EXPECT_EQ(disk->Read(SaveLoad::FileName), imported.save);
    EXPECT_TRUE(SaveLoad::PassesSelfCheck(*disk->Read(SaveLoad::FileName)));

    FilePreferenceStore reread(*disk);
    // A number under a moment's name would read as the year 1 and pay years away: it is now too.
    for (const char* moment :
         {"lastsavedate10", "offlinelastsavedate13", "offlinelastsavedate10", "lastsavedate12"}) {
        EXPECT_EQ(reread.GetString(moment), StoredMoment::TextOf(now)) << moment;
        EXPECT_EQ(StoredMoment::SecondsSince(reread, moment, now), 0.0) << moment;
    }
    EXPECT_EQ(reread.GetInt("lastsavedateNote"), 7) << "a name that only begins like a moment's is kept";
    EXPECT_EQ(reread.GetInt("Sound"), 1);
    EXPECT_EQ(reread.GetString("Name"), "hive");
    EXPECT_FALSE(reread.HasKey("Old"));
    EXPECT_EQ(store.GetInt("Sound"), 1) << "the running store holds the import too";
}

TEST_F(BackupRestoreTest, PreferencesThatDoNotParseChangeNothing) {
    auto disk = std::make_shared<MemoryDataFolder>();
    CommittingFolder folder(disk, CommittingFolder::Writing::InFrame);
    FilePreferenceStore store(folder);
    store.SetInt("Sound", 1);
    std::string problem;
    EXPECT_FALSE(BackupRestore::Restore(folder, store, {"{}", "{ broken"}, DateTime{}, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_FALSE(disk->Exists(SaveLoad::FileName));
}

} // namespace
} // namespace buzz
