/*
 * Checks that the recording analytics hands back what it was given: the dependency status, the
 * collection switch, and events in logging order with their parameters.
 */
#include "platform/AnalyticsService.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(AnalyticsServiceTest, RecorderKeepsEventsWithTheirParametersInOrder) {
    RecordingAnalytics analytics;
    analytics.SetDependencyStatus(AnalyticsDependencyStatus::Missing);
    // Starts as a different value from the one set above, so a callback that is not run before
    // CheckDependencies returns fails the next check.
    AnalyticsDependencyStatus reported = AnalyticsDependencyStatus::Available;
    analytics.CheckDependencies([&](AnalyticsDependencyStatus status) { reported = status; });
    EXPECT_EQ(reported, AnalyticsDependencyStatus::Missing);
    analytics.SetCollectionEnabled(true);
    EXPECT_TRUE(analytics.CollectionEnabled());
    const AnalyticsParameter parameters[] = {{"ad_platform", std::string("Local")}, {"value", 0.02}};
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("rewarded_shown");
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Count("rewarded_shown"), 1);
    EXPECT_EQ(analytics.Events()[0].parameters[0].name, "ad_platform");
    // std::get throws if the parameter holds another type, so this checks the stored type as well
    // as the number.
    EXPECT_EQ(std::get<double>(analytics.Events()[0].parameters[1].value), 0.02);
    EXPECT_TRUE(analytics.Events()[1].parameters.empty());
}

} // namespace
} // namespace buzz
