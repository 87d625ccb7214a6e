// Money strings from a save that passes its self-check come back canonical: zeros in
// front dropped quietly, anything but digits read as the arithmetic reads it, with a
// warning naming the field. A file failing the check still takes the reset instead.
#include "money/LoadedMoney.h"
#include "MoneyFixture.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"

#include <string>

namespace buzz {
namespace {

using LoadedMoneyTest = testing::MoneyTest;

struct SavedCase {
    const char* saved;
    const char* loaded;
    bool warns;
};

const SavedCase Cases[] = {
    {"0000050", "50", false}, {"000", "0", false},
    {"0", "0", false},        {"1234", "1234", false},
    {"12a4", "1204", true},   {"", "0", true},
    {"-5", "5", true},        {"1.5", "105", true},
    {" 7", "7", true},        {"1.2E+07", "1020007", true},
};

// Saves a signed record holding `value` in every money string, then loads it as an
// owner does at its first frame.
CurrencyData& SaveAndLoad(const std::string& value) {
    CurrencyData& record = *CurrencyData::MakeFreshInstance();
    record.currencyValue = value;
    record.Cash = value;
    record.LevelUpPrice = value;
    for (auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                         &record.PlantPrice, &record.FlowerPrice})
        (*prices)[3] = value;
    SaveLoad::SaveProgress();
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    return *CurrencyData::Instance;
}

TEST_F(LoadedMoneyTest, EveryMoneyStringOfASignedSaveLoadsCanonical) {
    for (const SavedCase& c : Cases) {
        SCOPED_TRACE(std::string("saved \"") + c.saved + "\"");
        log.Clear();
        const CurrencyData& record = SaveAndLoad(c.saved);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
        EXPECT_EQ(record.currencyValue, c.loaded);
        EXPECT_EQ(record.Cash, c.loaded);
        EXPECT_EQ(record.LevelUpPrice, c.loaded);
        for (const auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                                   &record.PlantPrice, &record.FlowerPrice}) {
            EXPECT_EQ((*prices)[3], c.loaded);
            EXPECT_EQ((*prices)[0], "100");
        }
        // One warning per field that held other characters, each naming the field.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 8 : 0);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "currencyValue"), c.warns);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "PlantPrice[3]"), c.warns);
    }
}

TEST_F(LoadedMoneyTest, AfterTheLoadAPaymentSeesTheValueAndTheNextSaveIsCanonical) {
    CurrencyData& record = SaveAndLoad("0000000050");
    // Fifty covers forty and not sixty, whatever its length as text was.
    EXPECT_TRUE(CurrencyData::Covers(record.currencyValue, "40"));
    EXPECT_FALSE(CurrencyData::Covers(record.currencyValue, "60"));
    SaveLoad::SaveProgress();
    const std::string file = Data().Read(SaveLoad::FileName).value_or("");
    EXPECT_EQ(file.find("0000000050"), std::string::npos);
    EXPECT_NE(file.find("\"currencyValue\": \"50\""), std::string::npos);
}

TEST_F(LoadedMoneyTest, ASaveFailingItsCheckIsResetNotCanonicalised) {
    SaveAndLoad("0050");
    std::string file = Data().Read(SaveLoad::FileName).value_or("");
    const std::string member = "\"currencyValue\": \"0050\"";
    ASSERT_NE(file.find(member), std::string::npos);
    file.replace(file.find(member), member.size(), "\"currencyValue\": \"0090\"");
    Data().Write(SaveLoad::FileName, file);
    log.Clear();
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, SaveLoad::ResetWarning));
    EXPECT_EQ(CurrencyData::Instance->currencyValue, "300");
}

} // namespace
} // namespace buzz
