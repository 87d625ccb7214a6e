// A decorative spin turns by time: the same angle in a second at any frame rate, about the
// object's own axes, and none at all with reduced motion on.
#include "presentation/RotateObjectScript.h"

#include "platform/MotionChoice.h"
#include "platform/World.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

float DegreesTurned(const SceneObject& object) {
    return glm::degrees(glm::angle(object.transform.LocalRotation()));
}

TEST(RotateObjectScript, ASecondTurnsTheSameAngleAtAnyFrameRate) {
    for (const int rate : {20, 30, 60, 144}) {
        World world;
        SceneObject& sun = world.Create("Sun");
        sun.Add<RotateObjectScript>().z = 40.0f;
        for (int frame = 0; frame < rate; ++frame)
            world.Step(1.0 / rate);
        EXPECT_NEAR(DegreesTurned(sun), 40.0f, 0.05f) << rate << " frames a second";
        EXPECT_NEAR(glm::roll(sun.transform.LocalRotation()), glm::radians(DegreesTurned(sun)), 1e-4f);
    }
}

TEST(RotateObjectScript, TheTurnIsAboutTheObjectsOwnAxes) {
    World world;
    SceneObject& wheel = world.Create("Wheel");
    wheel.transform.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    wheel.Add<RotateObjectScript>().z = 60.0f;
    for (int frame = 0; frame < 30; ++frame)
        world.Step(1.0 / 60.0);
    // Its own z axis, tipped onto the world's -y, is what it turned about.
    const glm::quat turned = glm::inverse(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))) *
                             wheel.transform.LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 30.0f, 0.05f);
    EXPECT_NEAR(std::abs(glm::axis(turned).z), 1.0f, 1e-4f);
}

TEST(RotateObjectScript, ReducedMotionHoldsTheSpinWhereItIs) {
    MotionChoice motion;
    World& world = motion.app.GetWorld();
    SceneObject& sun = world.Create("Sun");
    sun.Add<RotateObjectScript>().z = 90.0f;
    for (int frame = 0; frame < 31; ++frame)
        world.Step(1.0 / 60.0);
    const glm::quat at = sun.transform.LocalRotation();
    motion.Choose(true);
    for (int frame = 0; frame < 60; ++frame)
        world.Step(1.0 / 60.0);
    EXPECT_EQ(sun.transform.LocalRotation(), at);
}

} // namespace
} // namespace buzz::testing
