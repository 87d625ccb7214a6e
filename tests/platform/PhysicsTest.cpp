/*
 * Checks falling bodies, enter reports between volumes, overlap of placed shapes and ray casts.
 * Most tests place objects, step the world so that the physics system sees them, and then read the
 * tags each object has logged. An enter report needs at least one trigger in the pair, goes to
 * both objects, and comes once per entry, so the length of a log counts entries. Overlap is also
 * called directly on shapes, without objects or frames.
 */
#include "WorldFixture.h"
#include "platform/Behaviour.h"
#include "platform/Body.h"
#include "platform/PhysicsSystem.h"
#include "platform/Volume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::SteppedWorld;

// Keeps the tag of the other object and not a reference, so a log can still be read after that
// object is removed.
struct EnterLog : Behaviour {
    std::vector<std::string> entered;
    void OnVolumeEnter(SceneObject& other) override { entered.push_back(other.tag); }
};

struct PhysicsTest : ::testing::Test {
    SteppedWorld w;
    PhysicsSystem& physics = w.world.System<PhysicsSystem>();

    // The size is the full edge length: a box of size 1 at z = 5 has its near face at 4.5. Each
    // object gets an EnterLog, which Log relies on.
    SceneObject& Box(const char* tag, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        SceneObject& o = w.world.Create(tag);
        o.tag = tag;
        o.transform.SetLocalPosition(at);
        Volume& v = o.Add<Volume>();
        v.size = size;
        v.isTrigger = trigger;
        o.Add<EnterLog>();
        return o;
    }
    // Starts as a unit box and changes shape before any frame is stepped, so physics never sees
    // the box.
    SceneObject& Sphere(const char* tag, glm::vec3 at, float radius) {
        SceneObject& o = Box(tag, at, glm::vec3(1.0f));
        o.Get<Volume>()->shape = Volume::Shape::Sphere;
        o.Get<Volume>()->radius = radius;
        return o;
    }
    // Reads the EnterLog without a null check, so it takes only objects made by Box or Sphere.
    static const std::vector<std::string>& Log(SceneObject& o) { return o.Get<EnterLog>()->entered; }
};

TEST_F(PhysicsTest, AFallingDropEntersTheJarOnceAndAgainOnlyAfterLeaving) {
    SceneObject& jar = Box("Jar", {0, 0, 0}, {2, 1, 2}, true);
    SceneObject& drop = Sphere("Honey", {0, 3, 0}, 0.25f);
    Body& body = drop.Add<Body>();
    w.Seconds(1.0); // falls about 4.9 units: through the jar and out below
    EXPECT_LT(drop.transform.Position().y, -1.0f);
    EXPECT_EQ(Log(jar), std::vector<std::string>{"Honey"});
    EXPECT_EQ(Log(drop), std::vector<std::string>{"Jar"});

    body.isKinematic = true;
    // Put back into the middle of the jar by hand: being kinematic stops the fall but not the
    // enter reports.
    drop.transform.SetLocalPosition({0, 0, 0});
    w.Seconds(0.5);
    EXPECT_EQ(Log(jar).size(), 2u) << "entered again";
    w.Seconds(0.5);
    EXPECT_EQ(Log(jar).size(), 2u) << "no repeat while it stays inside";
    EXPECT_EQ(drop.transform.Position(), glm::vec3(0, 0, 0)) << "kinematic bodies do not fall";

    // Clear of the jar again. From here the drop's lower edge has 4.25 units to fall to the jar's
    // top at 0.5, about 0.93 s, so the last second just covers the third entry.
    drop.transform.SetLocalPosition({0, 5, 0});
    w.Frames(1);
    body.isKinematic = false;
    w.Frames(1);
    // One frame of gravity from rest is 9.81 / 60, about 0.16; speed kept from the first fall
    // would show as more than 9.
    EXPECT_NEAR(body.velocity.y, -9.81f / 60.0f, 1e-4f) << "a switch back to simulated starts from rest";
    w.Seconds(1.0);
    EXPECT_EQ(Log(jar).size(), 3u);
}

// Speed gathered before parking must not return on release, whether the body was made kinematic,
// hidden, or both at once.
TEST_F(PhysicsTest, ABodyParkedKinematicOrHiddenFallsFromRestWhenReleased) {
    struct Case {
        const char* name;
        bool kinematic;
        bool hidden;
    };
    for (const Case& c : {Case{"kinematic", true, false}, Case{"hidden", false, true},
                          Case{"kinematic and hidden in one frame", true, true}}) {
        SceneObject& egg = w.world.Create(c.name);
        Body& body = egg.Add<Body>();
        w.Seconds(1.0);
        // Makes sure there is speed to lose, or the check after the release would prove nothing.
        ASSERT_LT(body.velocity.y, -9.0f) << c.name;
        body.isKinematic = c.kinematic;
        if (c.hidden) egg.SetActive(false);
        // The parked state lasts a single frame, the shortest time in which the system can notice
        // it.
        w.Frames(1);
        body.isKinematic = false;
        egg.SetActive(true);
        w.Frames(1);
        EXPECT_NEAR(body.velocity.y, -9.81f / 60.0f, 1e-4f) << c.name;
    }
}

TEST_F(PhysicsTest, DisabledVolumesAndInactiveObjectsTakeNoPart) {
    SceneObject& trigger = Box("Trigger", {0, 0, 0}, glm::vec3(2.0f), true);
    SceneObject& off = Box("Off", {0, 0, 0}, glm::vec3(1.0f));
    SceneObject& hidden = Box("Hidden", {0, 0, 0}, glm::vec3(1.0f));
    SceneObject& plain = Box("Plain", {0.5f, 0, 0}, glm::vec3(1.0f));
    off.Get<Volume>()->enabled = false;
    hidden.SetActive(false);
    // The second frame would add repeated entries if a lasting overlap were reported again.
    w.Frames(2);
    EXPECT_EQ(Log(trigger), std::vector<std::string>{"Plain"});
    EXPECT_TRUE(Log(plain).size() == 1 && Log(off).empty() && Log(hidden).empty());
    // Two plain volumes never report to each other; enabling one later counts as entering.
    off.Get<Volume>()->enabled = true;
    w.Frames(1);
    EXPECT_EQ(Log(trigger), (std::vector<std::string>{"Plain", "Off"}));
    // Plain and Off overlap too, but neither is a trigger, so enabling Off adds nothing here.
    EXPECT_EQ(Log(plain), std::vector<std::string>{"Trigger"});
}

TEST_F(PhysicsTest, OverlapFollowsTurnedAndScaledShapes) {
    struct Case {
        const char* name;
        Volume::Placed a, b;
        bool overlap;
    };
    const glm::mat3 straight(1.0f);
    const glm::mat3 turned45 = glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    using S = Volume::Shape;
    // Boxes are given here by half their edges, unlike the size of a Volume. The sphere off the
    // corner is 0.6 away on two axes, about 0.85 in all, more than its radius of 0.8. The turned
    // box reaches 1.41 along x: past the face at 1.3, but short of the corner at (0.8, 0.8), which
    // would need 1.6.
    const Case cases[] = {
        {"spheres touching",
         {S::Sphere, {0, 0, 0}, straight, {}, 1},
         {S::Sphere, {1.9f, 0, 0}, straight, {}, 1},
         true},
        {"spheres apart",
         {S::Sphere, {0, 0, 0}, straight, {}, 1},
         {S::Sphere, {2.1f, 0, 0}, straight, {}, 1},
         false},
        {"sphere off a box corner",
         {S::Sphere, {1.6f, 1.6f, 0}, straight, {}, 0.8f},
         {S::Box, {0, 0, 0}, straight, glm::vec3(1), 0},
         false},
        {"sphere on a box face",
         {S::Sphere, {1.6f, 0, 0}, straight, {}, 0.8f},
         {S::Box, {0, 0, 0}, straight, glm::vec3(1), 0},
         true},
        // Their upright bounding boxes overlap; the turned diamond itself does not reach.
        {"turned box beside a corner",
         {S::Box, {0, 0, 0}, turned45, glm::vec3(1), 0},
         {S::Box, {1.3f, 1.3f, 0}, straight, glm::vec3(0.5f), 0},
         false},
        {"turned box tip into a face",
         {S::Box, {0, 0, 0}, turned45, glm::vec3(1), 0},
         {S::Box, {1.8f, 0, 0}, straight, glm::vec3(0.5f), 0},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhysicsSystem::Overlap(c.a, c.b), c.overlap) << c.name;
        // A sphere and a box may come in either order, so both must give the same answer.
        EXPECT_EQ(PhysicsSystem::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST_F(PhysicsTest, ARayFindsTheNearestEnabledVolumeOnly) {
    SceneObject& front = Box("Front", {0, 0, 5}, glm::vec3(1.0f), true);
    SceneObject& bee = Sphere("ExtraBee", {0, 0, 10}, 0.5f);
    // Doubles the radius to 1, which puts the near side of the sphere at z = 9.
    bee.transform.SetLocalScale(glm::vec3(2.0f));
    Box("Aside", {3, 0, 2}, glm::vec3(1.0f));
    w.Frames(1);
    const Ray ray{{0, 0, 0}, {0, 0, 2}}; // any length: directions are normalised
    // Triggers count as hits, and Aside, though nearer in z, lies off the line of the ray.
    auto hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &front);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);

    front.Get<Volume>()->enabled = false;
    // No frame is stepped after the change, so a ray cast must see a disabled volume at once.
    hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &bee);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f) << "radius scales with the object";
    EXPECT_FALSE(physics.Raycast(ray, 8.0f)) << "beyond the longest distance";
    EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, -1}})) << "behind the origin";
    // The origin is the centre of the sphere; a ray does not hit the volume it starts in.
    EXPECT_FALSE(physics.Raycast({{0, 0, 10}, {0, 0, 1}})) << "from inside a volume";
    bee.SetActive(false);
    EXPECT_FALSE(physics.Raycast(ray));
}

// The new object has the same tag and place as the removed one but is another object, so the jar
// must log a second entry. A pair remembered from before could hide it.
TEST_F(PhysicsTest, RemovedObjectsAreForgottenMidOverlap) {
    SceneObject& jar = Box("Jar", {0, 0, 0}, glm::vec3(2.0f), true);
    SceneObject& drop = Box("Honey", {0, 0, 0}, glm::vec3(0.5f));
    w.Frames(1);
    w.world.Remove(drop);
    w.Frames(1);
    Box("Honey", {0, 0, 0}, glm::vec3(0.5f));
    w.Frames(2);
    EXPECT_EQ(Log(jar).size(), 2u);
}

} // namespace
} // namespace buzz
