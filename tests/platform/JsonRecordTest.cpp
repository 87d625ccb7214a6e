/*
 * Checks the JSON text that records are saved as and read back from. A record hands out a list of
 * names with pointers to its members; writing walks that list, and reading overwrites the members
 * through it. Reading has two levels of refusal: a text that is not a whole JSON object changes
 * nothing and returns false, while a single unfit value only leaves its own field as it was. The
 * last test covers lists of plain values, which need no record.
 */
#include "platform/JsonRecord.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace buzz {
namespace {

// One member for each kind of field the tests use. The defaults matter: the tests recognise an
// untouched field by finding its default still there.
struct Record {
    std::string name = "bee";
    int level = 3;
    float speed = 0.1f;
    double total = 2.5;
    bool active = true;
    long long big = 1LL << 40;
    std::vector<std::string> prices{"100", "200"};
    std::vector<int> counts{1, 2};
    std::vector<float> weights{0.3f};

    // The pointers lead into this very object, so the list must not be used after the record is
    // gone.
    std::vector<JsonField> Fields() {
        return {{"name", &name},     {"level", &level},   {"speed", &speed},
                {"total", &total},   {"active", &active}, {"big", &big},
                {"prices", &prices}, {"counts", &counts}, {"weights", &weights}};
    }
};

TEST(JsonRecordTest, WritesFieldsInDeclaredOrderWithFourSpaceIndent) {
    Record record;
    record.speed = 1.5f;
    // An empty array is written as [] on the member's own line, unlike filled ones, which take a
    // line for each element.
    record.weights = {};
    record.prices = {"1"};
    EXPECT_EQ(WriteJsonRecord(record.Fields()), R"({
    "name": "bee",
    "level": 3,
    "speed": 1.5,
    "total": 2.5,
    "active": true,
    "big": 1099511627776,
    "prices": [
        "1"
    ],
    "counts": [
        1,
        2
    ],
    "weights": []
})");
}

TEST(JsonRecordTest, RoundTripsEveryFieldExactly) {
    Record written;
    written.name = "quote \" and ünïcode";
    written.speed = 1 / 3.0f;
    written.total = 0.1;
    // Hard cases for a float's text: the smallest normal value, one with many digits, and negative
    // zero, whose sign is easily lost.
    written.weights = {std::numeric_limits<float>::min(), 123456.79f, -0.0f};
    Record read;
    // Moves these fields off their defaults, so that a match afterwards can only come from the
    // text.
    read.name.clear();
    read.speed = 0;
    read.weights.clear();
    ASSERT_TRUE(OverwriteJsonRecord(WriteJsonRecord(written.Fields()), read.Fields()));
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(std::memcmp(&read.speed, &written.speed, sizeof(float)), 0);
    EXPECT_EQ(read.total, written.total);
    ASSERT_EQ(read.weights.size(), 3u);
    // Compares bits because == holds 0.0 and -0.0 equal. The size check above must stop the test
    // first, or this could read past the end.
    EXPECT_EQ(std::memcmp(read.weights.data(), written.weights.data(), 3 * sizeof(float)), 0);
    // Writing what was read gives the same text (the save file's self-check depends on it).
    EXPECT_EQ(WriteJsonRecord(read.Fields()), WriteJsonRecord(written.Fields()));
}

TEST(JsonRecordTest, OverwriteKeepsMissingAndMistypedFields) {
    Record record;
    // The call succeeds although most values do not fit. One wrong element, the 2 in "prices",
    // rejects that whole array, 1 is not taken for true, and 1e3 is not taken for an integer
    // although its value is whole.
    ASSERT_TRUE(OverwriteJsonRecord(R"({"level": "seven", "name": 5, "prices": ["1", 2], "counts": [4, 5, 6],
                                       "speed": 2, "active": 1, "big": 1e3, "unknown": [1]})",
                                    record.Fields()));
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.name, "bee");
    EXPECT_EQ(record.prices, (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(record.counts, (std::vector<int>{4, 5, 6})); // an array takes the text's length
    EXPECT_EQ(record.speed, 2.0f);                         // any number fits a float field
    EXPECT_TRUE(record.active);
    EXPECT_EQ(record.big, 1LL << 40);
    // Each number is valid JSON but out of range for its field: 99999999999 for an int, 1e300 and
    // 1e39 for a float, which ends near 3.4e38.
    ASSERT_TRUE(
        OverwriteJsonRecord(R"({"level": 99999999999, "speed": 1e300, "weights": [1e39]})", record.Fields()));
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.speed, 2.0f) << "a number no float holds keeps the field";
    EXPECT_EQ(record.weights, (std::vector<float>{0.3f}));
}

TEST(JsonRecordTest, TextThatIsNotAnObjectChangesNothing) {
    // Two of these texts hold a readable level of 5 before they go wrong. The level must still be
    // 3 afterwards, so no field may be written until the whole text has been accepted.
    for (const char* text :
         {"", "[1, 2]", "\"text\"", "{\"level\": 5", "{\"level\": 5} trailing", "null", "\xff"}) {
        Record record;
        EXPECT_FALSE(OverwriteJsonRecord(text, record.Fields())) << text;
        EXPECT_EQ(record.level, 3);
        EXPECT_FALSE(IsJsonObject(text)) << text;
    }
    EXPECT_TRUE(IsJsonObject("{}"));
}

TEST(JsonRecordTest, TextNestedTooDeepIsRefusedUnparsed) {
    // Deep enough to run the stack out where the parsed values are copied and freed.
    const std::string deep =
        "{\"a\": 1, \"deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    Record record;
    EXPECT_FALSE(OverwriteJsonRecord(deep, record.Fields()));
    EXPECT_FALSE(IsJsonObject(deep));
    EXPECT_FALSE(ReadJsonScalars(deep));
    // Builds an object nested exactly to the limit. The first brace is depth 1 and each turn opens
    // one more; with a limit of 3 the loop runs twice, and two braces plus the final one close the
    // text.
    const std::string nested = [] {
        std::string text = "{\"level\": 5";
        for (int depth = 2; depth <= MaxJsonNesting; ++depth)
            text += ", \"x\": {\"y\": 0";
        return text + std::string(MaxJsonNesting - 1, '}') + "}";
    }();
    EXPECT_TRUE(IsJsonObject(nested)) << "as deep as allowed";
    // Brackets inside strings, escaped quotes among them, are text, not nesting.
    EXPECT_TRUE(
        IsJsonObject("{\"name\": \"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"}"));
}

TEST(JsonRecordTest, ScalarListsKeepKindAndOrder) {
    // "b" stands before "a" on purpose: a reader that sorted the members would fail here.
    const JsonScalarList members{{"b", 5LL},
                                 {"a", 1.0},
                                 {"c", std::string("text")},
                                 {"inf", std::numeric_limits<double>::infinity()},
                                 {"nan", std::numeric_limits<double>::quiet_NaN()}};
    const std::optional<JsonScalarList> read = ReadJsonScalars(WriteJsonScalars(members));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 5u);
    EXPECT_EQ((*read)[0], members[0]);
    EXPECT_EQ((*read)[1], members[1]); // 1.0 stays a number, not an integer
    EXPECT_EQ((*read)[2], members[2]);
    EXPECT_EQ((*read)[3], members[3]);
    // NaN is not equal to itself, so this member cannot be compared with its original as the
    // others are.
    EXPECT_TRUE(std::isnan(std::get<double>((*read)[4].second)));
    EXPECT_FALSE(ReadJsonScalars("[]").has_value());
    // A member whose value is an array is left out, and the rest of the list is still read.
    EXPECT_EQ(ReadJsonScalars(R"({"x": [1], "y": 2})")->size(), 1u);
}

} // namespace
} // namespace buzz
