// Reading the price sheet: the line and field rules, the missing record 1, and the
// sheet the game ships.
#include "MoneyFixture.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "platform/NumberFormat.h"
#include "platform/TextResources.h"

#include <cmath>
#include <string>
#include <vector>

namespace buzz {
namespace {

using PriceSheetTest = testing::MoneyTest;

// Feeds short hand-written sheets to ReadSheet and checks the records and warnings that come back,
// then puts the shipped sheet through the same path. The heading line yields a record of its own,
// so the first usable prices sit at index 1. Warnings land in the fixture's log, which keeps
// growing during a test, so a test that counts them per sheet has to clear it between reads. One
// test goes through the component in a world instead, where reading waits for the first step.
const std::string Heading = "Row,Earning,,Speed,,Hiring,,,,Timeslap,,,Plant,Flower\n";

std::vector<CurrencyVariableScript> Read(const std::string& text) {
    std::vector<CurrencyVariableScript> records;
    CurrencyGetExcelDataScript::ReadSheet(text, records);
    return records;
}

// Values are given in the order earning, speed, hiring, timeslap, plant, flower. The comparison is
// exact, so use numbers a float holds exactly, such as 1.5.
void ExpectRecord(const CurrencyVariableScript& r, std::vector<float> values) {
    const std::vector<float> got = {r.earningupgrade, r.speedupgrade,  r.hiringupgrade,
                                    r.timeslap,       r.plantbuyprice, r.flowerbuyprice};
    EXPECT_EQ(got, values);
}

TEST_F(PriceSheetTest, HeadingAndOneLineGiveTwoRecords) {
    // Counting fields from 0, the prices are taken from 1, 3, 5, 9, 12 and 13: here 500, 400, 300,
    // 10, 1200 and 800. The x fields in between are ignored.
    const auto records = Read(Heading + "1,500,x,400,x,300,x,x,x,10,x,x,1200,800\n");
    ASSERT_EQ(records.size(), 2u);
    // The heading's words do not parse as numbers, so record 0 is all zeros.
    ExpectRecord(records[0], {0, 0, 0, 0, 0, 0});
    ExpectRecord(records[1], {500, 400, 300, 10, 1200, 800});
}

TEST_F(PriceSheetTest, LineRulesTable) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t records;
        int warnings;
    };
    const std::string good = "1,5,,6,,7,,,,10,,,8,9\n";
    // The first case has just four fields, yet it neither warns nor ends the reading: an empty
    // field 1 is judged before the field count. In the second case the heading and one good line
    // make two records, and the good line after the short one is never reached.
    const Case cases[] = {
        {"empty field 1 is skipped and takes no index", Heading + "x,,1,2\n" + good, 2, 0},
        {"a short line ends the reading", Heading + good + "1,5,6\n" + good, 2, 1},
        {"a line without a comma ends the reading", Heading + "\n" + good, 1, 1},
        {"text after the last line feed is not read", Heading + good + good.substr(0, good.size() - 1), 2, 0},
        {"no line feed at all reads nothing", good.substr(0, good.size() - 1), 0, 0},
        {"a short heading ends at once", "a,b\n" + good, 0, 1},
        {"more than 14 fields are fine", Heading + "1,5,,6,,7,,,,10,,,8,9,extra,more\n", 2, 0},
        {"empty text", "", 0, 0},
    };
    for (const Case& c : cases) {
        // Without this the warnings of earlier cases would be added to this one's count.
        log.Clear();
        EXPECT_EQ(Read(c.text).size(), c.records) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.name;
    }
}

TEST_F(PriceSheetTest, FieldsThatDoNotParseGiveZero) {
    // Word, fraction, exponent, padded number, empty field and a trailing carriage return each
    // land in a field that is read, giving 0, 1.5, 1000, 20, 0 and 9.
    const auto records = Read(Heading + "1,abc,,1.5,,1e3,,,,  20 ,,,,9\r\n");
    ASSERT_EQ(records.size(), 2u);
    // The carriage return of a sheet saved with CRLF line ends does not spoil the last field.
    ExpectRecord(records[1], {0, 1.5f, 1000, 20, 0, 9});
}

TEST_F(PriceSheetTest, MissingRecordGivesNullWithAWarning) {
    CurrencyGetExcelDataScript sheet;
    // A sheet with a heading alone fills index 0 and nothing more, which makes 1 the first missing
    // index.
    CurrencyGetExcelDataScript::ReadSheet(Heading, sheet.currencyvariable);
    EXPECT_NE(sheet.Record(0), nullptr);
    EXPECT_EQ(sheet.Record(1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no record 1"));
}

TEST_F(PriceSheetTest, SceneReadsTheSheetAtItsFirstFrame) {
    auto texts = std::make_unique<MemoryTextResources>();
    texts->Set("HoneyMoney1", Heading + "1,5,,6,,7,,,,10,,,8,9\n");
    // The texts must be in place before Step, because the sheet is loaded during that first frame.
    app.SetTexts(std::move(texts));
    auto& sheet = app.GetWorld().Create("Sheet").Add<CurrencyGetExcelDataScript>();
    app.GetWorld().Step(1.0 / 60);
    EXPECT_EQ(CurrencyGetExcelDataScript::Instance, &sheet);
    ASSERT_NE(sheet.Record(1), nullptr);
    EXPECT_EQ(sheet.Record(1)->timeslap, 10.0f);
}

TEST_F(PriceSheetTest, ShippedSheetGivesUsableStartingPrices) {
    const auto text = DirectoryTextResources(BUZZ_CONTENT_DIR).Load("HoneyMoney1");
    ASSERT_TRUE(text);
    const auto records = Read(*text);
    // Stops here on a short sheet, since records[1] is accessed below.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    const CurrencyVariableScript& start = records[1];
    // The price step is (60 / timeslap) x bees x earning: a whole number keeps its text free of a point.
    ASSERT_GT(start.timeslap, 0.0f);
    // A timeslap of 10 divides 60 evenly; 8 would leave 4 and fail.
    EXPECT_EQ(std::fmod(60.0f, start.timeslap), 0.0f);
    const float prices[] = {start.earningupgrade, start.speedupgrade, start.hiringupgrade,
                            start.plantbuyprice, start.flowerbuyprice};
    float cheapest = prices[0];
    for (float price : prices) {
        EXPECT_GT(price, 0.0f);
        // Digits alone are allowed, so a price whose text is 12.5 fails on its point.
        EXPECT_EQ(NumberFormat::FloatText(price).find_first_not_of("0123456789"), std::string::npos) << price;
        cheapest = std::min(cheapest, price);
    }
    // The starting money buys the first upgrade right away.
    EXPECT_LE(cheapest, 300.0f);
}

} // namespace
} // namespace buzz
