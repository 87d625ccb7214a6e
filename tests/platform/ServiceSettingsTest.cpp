/*
 * Reads the service settings twice over: once from the content directory, to show that the real
 * file is complete and raises no warning, and then from small broken texts. For each broken text
 * the test looks at the log and at the resulting settings together, since a bad entry must be
 * reported and still leave usable values.
 */
#include "platform/ServiceSettings.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(ServiceSettingsTest, TheShippedFileHoldsEverySetting) {
    LogCapture log;
    const ServiceSettings settings = ServiceSettings::Read(DirectoryTextResources(BUZZ_CONTENT_DIR));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    for (const std::string* value :
         {&settings.ads.sdkKey, &settings.ads.interstitialUnitId, &settings.ads.rewardedUnitId,
          &settings.ads.storeHost, &settings.ads.applicationId, &settings.ads.moreGamesUrl})
        EXPECT_FALSE(value->empty());
    // The two kinds of ad need separate units, so a copied identifier fails here.
    EXPECT_NE(settings.ads.interstitialUnitId, settings.ads.rewardedUnitId);
    EXPECT_EQ(settings.houseAds.rewardedCountdownSeconds, 5.0);
    EXPECT_EQ(settings.houseAds.interstitialCountdownSeconds, 3.0);
}

// A bad entry keeps its default and is named by its key path, never with its value.
TEST(ServiceSettingsTest, BadEntriesKeepTheirDefaultsAndTheLogNeverShowsAValue) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The faults go from a single entry (wrong type, number out of range) through a whole section
    // to the document itself, which is an array or is cut off.
    const Case cases[] = {
        {R"({"ads": {"serviceKey": 7}, "houseAds": {}})", "ads.serviceKey needs a text"},
        {R"({"ads": {"serviceKey": "s3cret-key"}, "houseAds": {"fillRate": 1.5}})",
         "houseAds.fillRate needs"},
        {R"({"ads": {"serviceKey": "s3cret-key"}, "houseAds": {"loadSeconds": "s3cret-key"}})",
         "houseAds.loadSeconds needs"},
        {R"({"ads": "s3cret-key", "houseAds": {}})", "ads needs an object"},
        {R"(["s3cret-key"])", "needs a JSON object"},
        {R"({"ads": {"serviceKey": "s3cret-key")", "needs a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        const ServiceSettings settings = ServiceSettings::Parse(c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        // Every captured entry is searched, not just the expected warning, so a value leaking
        // through another message fails too.
        for (const LogEntry& entry : log.Entries())
            EXPECT_EQ(entry.text.find("s3cret"), std::string::npos) << entry.text;
        EXPECT_EQ(settings.houseAds.fillRate, 1.0);
        EXPECT_EQ(settings.houseAds.loadSeconds, 1.0);
    }
}

} // namespace
} // namespace buzz
