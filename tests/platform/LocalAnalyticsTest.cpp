/*
 * Checks that analytics events become JSON lines in a sink that holds a limited number of them,
 * with a hand-set clock supplying the time.
 */
#include "platform/LocalAnalytics.h"

#include "platform/DateTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace buzz {
namespace {

TEST(LocalAnalyticsTest, EachEventIsOneJsonLineWithTimeNameAndTypedParameters) {
    auto clock = std::make_shared<ManualClock>(DateTime::LocalFromUtcTicks(
        DateTime::UnixEpochTicks + 1'700'000'000LL * DateTime::TicksPerSecond, 0));
    auto lines = std::make_unique<RecentAnalyticsLines>(2);
    // Taken before the pointer is moved away. The move changes the owner, not the object's
    // address, so the reference holds as long as the analytics object lives.
    const RecentAnalyticsLines& kept = *lines;
    LocalAnalytics analytics(std::move(lines), clock);
    bool checked = false;
    analytics.CheckDependencies(
        [&](AnalyticsDependencyStatus status) { checked = status == AnalyticsDependencyStatus::Available; });
    // The answer has to arrive before CheckDependencies returns, since nothing here waits for it.
    EXPECT_TRUE(checked);

    analytics.LogEvent("first");
    const AnalyticsParameter parameters[] = {{"ad_unit_name", std::string("unit \"1\"\n")}, {"value", 0.25}};
    analytics.LogEvent("ad_impression", parameters);
    analytics.SetCollectionEnabled(false);
    // Events logged while collection is off are dropped, not saved up for later.
    analytics.LogEvent("not kept");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("newest");

    // Three events were kept in turn, and with room for two "first" has been pushed out.
    ASSERT_EQ(kept.Lines().size(), 2u) << "the list keeps only the newest";
    // The parameter's own line break must be escaped, or one event would spread over two lines.
    EXPECT_EQ(kept.Lines()[0].find('\n'), std::string::npos);
    const auto line = nlohmann::json::parse(kept.Lines()[0]);
    EXPECT_EQ(line["time"], 1'700'000'000.0);
    EXPECT_EQ(line["name"], "ad_impression");
    EXPECT_EQ(line["parameters"], nlohmann::json::parse(R"([
        {"name": "ad_unit_name", "type": "string", "value": "unit \"1\"\n"},
        {"name": "value", "type": "double", "value": 0.25}])"));
    EXPECT_EQ(nlohmann::json::parse(kept.Lines()[1])["name"], "newest");
}

} // namespace
} // namespace buzz
