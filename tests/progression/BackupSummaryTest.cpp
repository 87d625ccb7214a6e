/*
 * Checks the one-line description of a backup: Of reads two JSON texts, the money record and the
 * stored preferences, and Describe words the result with the list of apiary names it is given.
 */
#include "progression/BackupSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

const std::vector<std::string> Names{"Meadow", "Orchard"};

TEST(BackupSummaryTest, SaysTheLevelApiaryAndMoneyAFileHoldsAndAFreshGamesWhereItHoldsNone) {
    struct Case {
        const char* what;
        BackupContents contents;
        const char* said;
    };
    // A missing value and one of the wrong JSON type read alike: level 1, apiary 0 and no money.
    // SaveMode indexes Names, so 1 gives Orchard, while 4 and -2 lie outside the two names and get
    // the fallback wording.
    const Case cases[] = {
        {"both files",
         {R"({"currencyValue": "1234567", "Cash": "5"})", R"({"ExpLevel": 7, "SaveMode": 1, "EXPPoint": 3})"},
         "level 7 in Orchard and 1.2 M money"},
        {"nothing stored", {"{}", "{}"}, "level 1 in Meadow and 0 money"},
        {"other types",
         {R"({"currencyValue": 12})", R"({"ExpLevel": "7", "SaveMode": 1.5})"},
         "level 1 in Meadow and 0 money"},
        {"an apiary this build has no name for",
         {R"({"currencyValue": "999"})", R"({"SaveMode": 4})"},
         "level 1 in an apiary this game lacks and 999 money"},
        {"a negative apiary",
         {"{}", R"({"SaveMode": -2})"},
         "level 1 in an apiary this game lacks and 0 money"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupSummaries::Describe(BackupSummaries::Of(c.contents), Names), c.said) << c.what;
}

} // namespace
} // namespace buzz
