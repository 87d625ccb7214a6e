/*
 * Loads texts by name from a real directory and from layered in-memory sets. The directory test
 * builds a temporary tree with one file outside the resource root, to show that names cannot lead
 * out of it.
 */
#include "platform/TextResources.h"

#include "platform/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace buzz {
namespace {

TEST(TextResourcesTest, DirectoryFindsNamesWithoutExtensionAndStaysInside) {
    // The random name keeps test runs at the same time out of each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("buzz-text-" + std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "content");
    // The temporary stream closes at the end of its statement, so the text is on disk before it is
    // loaded.
    std::ofstream(root / "content" / "HoneyMoney1.csv") << "a,b\n1,2\n";
    std::ofstream(root / "content" / "tutorial.json") << "{}";
    std::ofstream(root / "secret.txt") << "outside";
    DirectoryTextResources resources(root / "content");
    EXPECT_EQ(resources.Load("HoneyMoney1"), "a,b\n1,2\n");
    EXPECT_EQ(resources.Load("HoneyMoney1.csv"), "a,b\n1,2\n");
    EXPECT_EQ(resources.Load("tutorial"), "{}");
    EXPECT_FALSE(resources.Load("missing").has_value());
    // Capturing starts after the missing name, so the two warnings belong to the two names that
    // lead outside.
    LogCapture capture;
    EXPECT_FALSE(resources.Load("../secret").has_value());
    EXPECT_FALSE(resources.Load((root / "secret.txt").string()).has_value());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    std::filesystem::remove_all(root);
}

TEST(TextResourcesTest, TheTopLayerWins) {
    MemoryTextResources fixtures;
    MemoryTextResources content;
    fixtures.Set("HoneyMoney1", "fixture");
    content.Set("HoneyMoney1", "shipped");
    content.Set("modes", "{}");
    LayeredTextResources layered(fixtures, content);
    EXPECT_EQ(layered.Load("HoneyMoney1"), "fixture");
    EXPECT_EQ(layered.Load("modes"), "{}");
    EXPECT_FALSE(layered.Load("offers").has_value());
}

} // namespace
} // namespace buzz
