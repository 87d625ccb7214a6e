/*
 * Checks the camera's conversions between world, screen and viewport, in perspective and
 * orthographic projection alike. Screen points are pixels with y growing upwards, and their z is
 * the distance along the camera's forward direction, which is what lets a point be converted back.
 * Further tests cover the narrowest allowed aspect, rays cast into the physics system, and the
 * choice of the main camera.
 */
#include "platform/Camera.h"
#include "WorldFixture.h"
#include "platform/PhysicsSystem.h"
#include "platform/Volume.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

using testing::SteppedWorld;

struct CameraTest : ::testing::Test {
    // Members are initialised in the order declared, so the world must stay above the holder and
    // the holder above the camera.
    SteppedWorld w;
    SceneObject& holder = w.world.Create("Camera");
    Camera& camera = holder.Add<Camera>();
    void SetUp() override {
        w.world.GetInput().screenSize = {540, 960};
        holder.transform.SetLocalPosition({1, 20, -30});
        holder.transform.LookAt({0, 0, 0});
    }
};

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePointForBothProjections) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, -2, 4}, {-5, 1, -8}, {0.5f, 7, 2}};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.orthographicSize = 12.0f;
        camera.fieldOfView = 20.0f;
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(p);
            const glm::vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << (orthographic ? "ortho " : "persp ") << p.x;
            // Depth is in world units, not scaled to a 0 to 1 range: the origin seen from (1, 20,
            // -30) has z of about 36.07.
            EXPECT_NEAR(screen.z, glm::dot(p - holder.transform.Position(), holder.transform.Forward()),
                        1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheCameraAndTheSizesMeanWhatTheySay) {
    holder.transform.SetLocalPosition({0, 0, -10});
    // glm::quat takes w first, so this is the identity: the camera looks along +Z and the origin
    // lies 10 units ahead.
    holder.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.orthographic = orthographic;
        camera.orthographicSize = 5.0f;
        camera.fieldOfView = 90.0f; // half height at 10 units away is 10
        // The orthographic size is half the view's height at any distance; in perspective it is 10
        // * tan(45°) = 10 at this depth.
        const float halfHeight = orthographic ? 5.0f : 10.0f;
        const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
        EXPECT_NEAR(camera.WorldToScreenPoint({0, halfHeight, 0}).y, 960.0f, 1e-2f) << "top edge";
        EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 270.0f) << "+X is to the right";
        // Divides by the screen size, 135 / 540 = 0.25 and 960 / 960 = 1, and passes z through
        // unchanged.
        const glm::vec3 viewport = camera.ScreenToViewportPoint({135, 960, 3});
        EXPECT_EQ(viewport, glm::vec3(0.25f, 1.0f, 3.0f));
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthOfTheNarrowestAspectAllowed) {
    holder.transform.SetLocalPosition({0, 0, -10});
    holder.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // This is 0.5625. The 390 by 844 screen below has about 0.462, so the camera must show more
    // height there to keep the same width in view.
    camera.minAspect = 540.0f / 960.0f;
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.orthographic = orthographic;
        w.world.GetInput().screenSize = {540, 960};
        // World x at the middle of the right edge, 10 units ahead; the other two screens are
        // measured against it.
        const float edge = camera.ScreenToWorldPoint({540, 480, 10}).x;
        w.world.GetInput().screenSize = {390, 844};
        EXPECT_NEAR(camera.ScreenToWorldPoint({390, 422, 10}).x, edge, 1e-3f) << "the sides stay in view";
        w.world.GetInput().screenSize = {1080, 960};
        EXPECT_GT(camera.ScreenToWorldPoint({1080, 480, 10}).x, edge) << "a wider screen only sees more";
    }
}

TEST_F(CameraTest, ARayThroughAScreenPointHitsWhatIsDrawnThere) {
    SceneObject& target = w.world.Create("Target");
    target.transform.SetLocalPosition({4, 2, 6});
    target.Add<Volume>().size = glm::vec3(0.5f);
    w.Frames(1);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const glm::vec3 screen = camera.WorldToScreenPoint(target.transform.Position());
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        auto hit = w.world.System<PhysicsSystem>().Raycast(ray);
        // Stops the test on a miss, since the hit is dereferenced next.
        ASSERT_TRUE(hit) << orthographic;
        EXPECT_EQ(hit->object, &target);
        // Adding a number to a vec2 shifts both axes, so this ray starts 60 pixels right and up
        // and passes beside the half-unit target.
        EXPECT_FALSE(
            w.world.System<PhysicsSystem>().Raycast(camera.ScreenPointToRay(glm::vec2(screen) + 60.0f)));
    }
}

TEST_F(CameraTest, MainIsTheActiveTaggedCameraElseTheFirst) {
    SceneObject& other = w.world.Create("Other");
    Camera& second = other.Add<Camera>();
    // Neither object has been tagged yet, so the camera created first is chosen.
    EXPECT_EQ(Camera::Main(w.world), &camera);
    other.tag = "MainCamera";
    EXPECT_EQ(Camera::Main(w.world), &second);
    other.SetActive(false);
    // The tagged camera's object is inactive, so the choice falls back to the untagged one.
    EXPECT_EQ(Camera::Main(w.world), &camera);
    holder.SetActive(false);
    // With both objects inactive there is no main camera, so callers must be ready for null.
    EXPECT_EQ(Camera::Main(w.world), nullptr);
}

} // namespace
} // namespace buzz
