// The honey the player sees in the real game scene: every hive's picture follows its own
// honey marker, and each jar keeps its full look from filling until it is back at the
// start of the line, while the game keeps one level for the jar under the hives.
#include "scenarios/ScenarioFixture.h"

#include "apiary/FillJarScript.h"
#include "apiary/HiveMechanism.h"
#include "apiary/ObjectMoveLoopScrip.h"
#include "platform/Material.h"
#include "platform/ShapeRenderer.h"
#include "presentation/JarHoneyLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace buzz {
namespace {

constexpr float JarEmpty = 3.0f, JarFull = -1.9f;

class HoneyLookTest : public ScenarioTest {
  protected:
    void SetUp() override {
        // Eight hives of its own, whatever the shipped Meadow holds: hives 4 and 5 stay free.
        Start([](GameContent& content) { content.modes[0].hiveCount = 8; });
        ASSERT_TRUE(EnterGame());
    }
    /// The level the picture of `owner` is drawn with.
    float Drawn(const std::string& owner) {
        SceneObject* look = At(owner + "/Look");
        EXPECT_NE(look, nullptr) << owner;
        if (!look) return -1.0f;
        return look->Get<ShapeRenderer>()->GetMaterial()->GetFloat("_FillAmount");
    }
};

TEST_F(HoneyLookTest, EachHiveShowsTheHoneyOfItsOwnMarker) {
    // Hives 4 and 5 belong to no bee yet, so only this test fills them.
    const std::array<std::string, 2> paths = {"Apiary/Environments/Meadow/Hive4",
                                              "Apiary/Environments/Meadow/Hive5"};
    std::array<HiveMechanism*, 2> hives{};
    for (size_t h = 0; h < paths.size(); ++h) {
        SceneObject* point = At(paths[h] + "/Point");
        ASSERT_NE(point, nullptr) << paths[h];
        hives[h] = point->Get<HiveMechanism>();
        ASSERT_NE(hives[h], nullptr);
        At(paths[h])->SetActive(true);
        hives[h]->isCreated = true;
    }
    auto expected = [&](size_t h) {
        const SceneObject& honey = *hives[h]->Honey;
        return honey.ActiveSelf() ? std::clamp(honey.transform.LocalScale().y / 0.8f, 0.0f, 1.0f) : 0.0f;
    };

    // Half a rest apart, so the two levels differ while both hives hold honey.
    hives[0]->FillHoney(1.0f);
    float widestGap = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        if (frame == 30) hives[1]->FillHoney(1.0f);
        session->StepFrames(1);
        for (size_t h = 0; h < hives.size(); ++h)
            ASSERT_NEAR(Drawn(paths[h]), expected(h), 1e-5f) << paths[h] << " at frame " << frame;
        widestGap = std::max(widestGap, std::abs(Drawn(paths[0]) - Drawn(paths[1])));
        highest = std::max(highest, Drawn(paths[1]));
    }
    EXPECT_GT(widestGap, 0.3f);
    EXPECT_GT(highest, 0.9f);
    for (size_t h = 0; h < hives.size(); ++h) {
        EXPECT_FALSE(hives[h]->Honey->ActiveSelf());
        EXPECT_EQ(Drawn(paths[h]), 0.0f) << paths[h];
    }
}

TEST_F(HoneyLookTest, AJarShowsFullFromFillingUntilItReentersTheLine) {
    FillJarScript* jar = GetWorld().FindComponent<FillJarScript>();
    ASSERT_NE(jar, nullptr);
    ObjectMoveLoopScrip& belt = *jar->objectMoveLoopScript;
    SceneObject* hive = At("Apiary/Environments/Meadow/Hive4");
    ASSERT_NE(hive, nullptr);
    // The level of the jar at the filling place, 0 empty to 1 full, as the game counts it.
    auto gameLevel = [&] { return (jar->HoneyJarFillValue - JarEmpty) / (JarFull - JarEmpty); };
    auto deliver = [&] {
        SceneObject& drop = GetWorld().Copy(ProcessManager::Instance->DropObject, hive->transform.Position(),
                                            glm::quat(1, 0, 0, 0));
        return session->AdvanceUntil([&] { return !drop.ActiveSelf(); }, 3.0);
    };
    const std::string jar1 = "Apiary/JarLine/Jar1", jar2 = "Apiary/JarLine/Jar2";

    // On the first frame jar 1 stands at the filling place and jar 2 at the exit.
    ASSERT_EQ(belt.TempHoneyJar1.Get(), At(jar1));
    EXPECT_EQ(Drawn(jar1), 0.0f);
    EXPECT_EQ(Drawn(jar2), 1.0f);

    struct Round {
        std::string filling, other;
    };
    for (const Round& round : {Round{jar1, jar2}, Round{jar2, jar1}}) {
        SCOPED_TRACE(round.filling);
        int deliveries = 0;
        while (jar->check) {
            ASSERT_LT(++deliveries, 20);
            ASSERT_TRUE(deliver());
            if (!jar->check) break;
            EXPECT_NEAR(Drawn(round.filling), gameLevel(), 1e-4f);
            EXPECT_EQ(Drawn(round.other), 1.0f);
        }
        // The game empties its level the moment the jar is full; the full jar keeps its look.
        EXPECT_EQ(jar->HoneyJarFillValue, JarEmpty);
        session->StepFrames(1);
        EXPECT_EQ(Drawn(round.filling), 1.0f);

        // The other jar re-enters at the start of the line and shows the level from there on;
        // the full jar stays full all the way to the exit.
        ASSERT_TRUE(session->AdvanceUntil([&] { return belt.TempHoneyJar1.Get() == At(round.other); }, 3.0));
        bool reentered = false;
        ASSERT_TRUE(session->AdvanceUntil(
            [&] {
                const float x = At(round.other)->transform.Position().x;
                if (x < belt.position2->transform.Position().x - 0.5f) {
                    reentered = true;
                    EXPECT_NEAR(Drawn(round.other), gameLevel(), 1e-4f) << "at x " << x;
                }
                EXPECT_EQ(Drawn(round.filling), 1.0f);
                return !belt.BlockHoney->ActiveSelf();
            },
            5.0));
        EXPECT_TRUE(reentered);
        ASSERT_TRUE(session->AdvanceUntil([&] { return jar->check; }, 3.0));
    }
}

// One jar on its own: where it stands and what the game's level does decide its look.
// A jar can fill before it reaches the filling place (many fast bees while the jars
// change); it is the jar the game fills, so it shows full from then on.
TEST(JarHoneyLookAlone, FullFromFillingWhereverItStandsUntilPlacedBackAtTheStart) {
    World world;
    SceneObject& fillPlace = world.Create("Fill");
    SceneObject& jarObject = world.Create("Jar");
    auto filling = std::make_shared<Material>("JarHoney");
    filling->SetFloat("_FillEmpty", JarEmpty);
    filling->SetFloat("_FillFull", JarFull);
    filling->SetFloat("_FillAmount", JarEmpty);
    auto look = std::make_shared<Material>("JarLook");
    JarHoneyLook& jar = jarObject.Add<JarHoneyLook>();
    jar.fillPlace = &fillPlace;
    jar.filling = filling;
    jar.look = look;
    world.FlushCreated();

    struct Step {
        const char* what;
        float x, gameLevel, drawn;
    };
    const Step steps[] = {
        {"entering, empty", -9.0f, JarEmpty, 0.0f},
        {"entering, honey drops in", -6.0f, -1.8f, 0.98f},
        {"fills before the filling place", -5.0f, JarEmpty, 1.0f},
        {"reaches the filling place", 0.0f, JarEmpty, 1.0f},
        {"carried to the exit", 9.0f, JarEmpty, 1.0f},
        {"placed back at the start", -9.0f, JarEmpty, 0.0f},
        {"at the filling place", 0.0f, 1.4f, 0.33f},
        {"one drop short of full", 0.0f, -1.8f, 0.98f},
        {"fills at the filling place", 0.0f, JarEmpty, 1.0f},
        {"still there", 0.0f, JarEmpty, 1.0f},
        {"carried off", 4.0f, JarEmpty, 1.0f},
        {"placed back at the start", -9.0f, 2.6f, 0.08f},
    };
    for (const Step& step : steps) {
        jarObject.transform.SetPosition({step.x, 0.0f, 0.0f});
        filling->SetFloat("_FillAmount", step.gameLevel);
        world.Step(1.0 / 60.0);
        EXPECT_NEAR(look->GetFloat("_FillAmount"), step.drawn, 0.01f) << step.what;
    }
}

} // namespace
} // namespace buzz
