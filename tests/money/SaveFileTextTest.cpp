// The save file and its self-check are written by hand in one pass; they must be byte for
// byte what the JSON record writer makes of the record, for every value a hand-edited or
// a long-played save can hold.
#include "money/SaveFileText.h"

#include "money/CurrencyData.h"
#include "platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace buzz {
namespace {

// The record through the general writer: first its values with an empty self-check, then
// the whole record holding that text. The record's own self-check is put back after.
std::array<std::string, 2> ThroughTheRecordWriter(CurrencyData& record) {
    const std::string own = record.hashOfSaveData;
    const auto write = [&record] {
        const JsonField fields[] = {
            {"hashOfSaveData", &record.hashOfSaveData},
            {"currencyValue", &record.currencyValue},
            {"SpeedUpgrade", &record.SpeedUpgrade},
            {"HiringUpgrade", &record.HiringUpgrade},
            {"EarningUpgrade", &record.EarningUpgrade},
            {"PlantPrice", &record.PlantPrice},
            {"FlowerPrice", &record.FlowerPrice},
            {"LevelUpPrice", &record.LevelUpPrice},
            {"Cash", &record.Cash},
        };
        return WriteJsonRecord(fields);
    };
    record.hashOfSaveData.clear();
    const std::string selfCheck = write();
    record.hashOfSaveData = selfCheck;
    std::array<std::string, 2> texts = {selfCheck, write()};
    record.hashOfSaveData = own;
    return texts;
}

TEST(SaveFileText, MatchesTheRecordWriterByteForByte) {
    const std::vector<std::string> odd = {"",
                                          "\"quoted\"",
                                          "back\\slash",
                                          "tab\there",
                                          "line\nbreak",
                                          "\x01\x1f\x7f",
                                          "caf\xc3\xa9",
                                          "broken \xff\xfe utf-8",
                                          "\b\f\r"};
    std::array<CurrencyData, 4> records;
    records[1].currencyValue = std::string(96, '9');
    records[1].Cash = "123456789";
    records[1].PlantPrice = {};
    records[1].FlowerPrice = {"1"};
    records[2].SpeedUpgrade = odd;
    records[2].LevelUpPrice = "4285.714";
    records[2].currencyValue = "caf\xc3\xa9 \"x\"";
    records[3].hashOfSaveData = "a stale self-check is not read";
    records[3].HiringUpgrade = std::vector<std::string>(30, "7");
    records[3].EarningUpgrade = {"broken \xc3"};

    SaveFileText text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        text.Write(records[i]);
        const auto expected = ThroughTheRecordWriter(records[i]);
        EXPECT_EQ(text.SelfCheck(), expected[0]) << "record " << i;
        EXPECT_EQ(text.File(), expected[1]) << "record " << i;
    }
}

TEST(SaveFileText, EscapesEveryControlCharacterAsTheRecordWriterDoes) {
    std::string every;
    for (int c = 1; c < 0x80; ++c)
        every += static_cast<char>(c);
    CurrencyData record;
    record.Cash = every;
    SaveFileText text;
    text.Write(record);
    EXPECT_EQ(text.File(), ThroughTheRecordWriter(record)[1]);
}

} // namespace
} // namespace buzz
