// The modes file: the shipped one holds what the game needs; a broken or missing one is
// refused with a message that says what and where, never half read.
#include "scenes/GameContent.h"
#include "platform/TextResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace buzz {

namespace {

std::string Shipped() {
    return *DirectoryTextResources(BUZZ_CONTENT_DIR).Load("modes");
}

} // namespace

TEST(GameContentTest, ShippedModesDifferAndTheLayoutIsComplete) {
    std::string error;
    const auto content = GameContent::Parse(Shipped(), error);
    ASSERT_TRUE(content) << error;
    ASSERT_GE(content->modes.size(), 5u);
    std::set<int> hiveCounts;
    for (const auto& mode : content->modes)
        hiveCounts.insert(mode.hiveCount);
    EXPECT_EQ(hiveCounts.size(), content->modes.size());
    EXPECT_EQ(content->plants.size(), 18u);
    // Plants alternate sides, so the first two give each side a flower.
    EXPECT_TRUE(content->plants[0].left);
    EXPECT_FALSE(content->plants[1].left);
    EXPECT_GE(content->routes.size(), 2u);
    // Bee k's hive points lie on its side: bee 0 left (x < 0), bee 1 right.
    EXPECT_LT(content->HivePosition(0).x, 0.0f);
    EXPECT_LT(content->HivePosition(1).x, 0.0f);
    EXPECT_GT(content->HivePosition(2).x, 0.0f);
}

// The eye keeps its distance and side and rises to look more face on at a taller room,
// at the table's own pitch on an entry and in proportion between two.
TEST(GameContentTest, TheEyeRisesForTallerRoomsAtItsDistance) {
    GameContent::Camera camera;
    camera.position = {0.0f, -10.0f, 0.0f};
    camera.lookAt = {0.0f, 0.0f, 0.0f};
    camera.pitches = {{0.5f, 60.0f}, {1.0f, 30.0f}};
    struct Case {
        float aspect, degrees;
    };
    for (const Case& c :
         {Case{0.3f, 60.0f}, Case{0.5f, 60.0f}, Case{0.75f, 45.0f}, Case{1.0f, 30.0f}, Case{2.0f, 30.0f}}) {
        const glm::vec3 eye = camera.EyeFor(c.aspect);
        EXPECT_NEAR(glm::length(eye - camera.lookAt), 10.0f, 1e-4f) << c.aspect;
        EXPECT_NEAR(glm::degrees(std::atan2(eye.z, -eye.y)), c.degrees, 1e-3f) << c.aspect;
        EXPECT_EQ(eye.x, 0.0f);
    }
    camera.pitches.clear();
    EXPECT_EQ(camera.EyeFor(0.5f), camera.position);
}

TEST(GameContentTest, BrokenFilesAreRefusedWithWhereAndWhat) {
    const nlohmann::json good = nlohmann::json::parse(Shipped());
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"/modes", nlohmann::json::array(), "modes: needs a list"},
        {"/modes/0/hiveCount", -2, "modes[0].hiveCount"},
        {"/modes/1/name", 5, "modes[1].name: not a text"},
        {"/modes/0/speedMaxLevel", 0.5, "modes[0].speedMaxLevel"},
        {"/modes/0/colours/roller", nlohmann::json::array({1, 2}),
         "modes[0].colours.roller: needs 4 numbers"},
        {"/modes/4/hiveCount", 400, "more hives than layout.hiveSlots holds"},
        {"/layout/plants", nlohmann::json::array(), "layout.plants: needs exactly 18"},
        {"/layout/plants/3/side", "up", "layout.plants[3].side"},
        {"/layout/routes", nlohmann::json::array(), "layout.routes"},
        {"/layout/jarLine/fracJourney", 0, "layout.jarLine.fracJourney"},
        {"/camera/position", "here", "camera.position"},
        {"/modes/2/scenery/0/size", nlohmann::json::array({0, 1}),
         "modes[2].scenery[0].size: must be positive"},
        {"/modes/3/scenery/1/art", 7, "modes[3].scenery[1].art: not a text"},
        {"/camera/home/pitches/1/aspect", 0.1, "camera.home.pitches[1].aspect"},
        {"/camera/home/pitches/0/degrees", 95, "camera.home.pitches[0].degrees"},
        {"/coinPopUps/lifeSeconds", 2.5, "coinPopUps.lifeSeconds: leaves the last coin no time"},
        {"/coinPopUps/speed", 0, "coinPopUps.speed: must be positive"},
        {"/camera/maxZoom", 0.5, "camera.maxZoom"},
        {"/touch/maxDoubleTapSeconds", 0, "touch.maxDoubleTapSeconds"},
    };
    for (const Case& c : cases) {
        nlohmann::json broken = good;
        broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(GameContent::Parse(broken.dump(), error)) << c.pointer;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.pointer << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(GameContent::Parse("{\"modes\": [", error));
    EXPECT_EQ(error, "not a JSON object");
    EXPECT_FALSE(GameContent::Load(MemoryTextResources(), error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace buzz
