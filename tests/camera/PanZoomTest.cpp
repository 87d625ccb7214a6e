// The smallest controller: a mouse drag keeps the world point under the pointer, inside
// the position limits and at z -30, and the wheel zooms within its two sizes.
#include "camera/PanZoom.h"
#include "CameraFixture.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

struct PanWorld : UiWorld {
    SceneObject& eye = world.Create("Eye");
    Camera& camera = eye.Add<Camera>();
    PanZoom& pan = eye.Add<PanZoom>();
    PanWorld() {
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0.0f, 0.0f, -30.0f});
        camera.orthographic = true;
        camera.orthographicSize = 5.0f;
        pan.minX = pan.minY = -4.0f;
        pan.maxX = pan.maxY = 4.0f;
    }
};

TEST(PanZoomTest, ADragKeepsThePointUnderThePointerWithinTheLimits) {
    PanWorld w;
    const glm::vec3 grabbed = w.camera.ScreenToWorldPoint({540, 960, 30});
    w.MouseDrag({540, 960}, {640, 860});
    const glm::vec2 now(w.camera.WorldToScreenPoint(grabbed));
    EXPECT_NEAR(now.x, 640.0f, 0.5f);
    EXPECT_NEAR(now.y, 860.0f, 0.5f);
    EXPECT_FLOAT_EQ(w.eye.transform.Position().z, -30.0f);
    w.MouseDrag({540, 960}, {-5000, 5000});
    EXPECT_EQ(w.eye.transform.Position(), glm::vec3(4.0f, -4.0f, -30.0f));
}

TEST(PanZoomTest, TheWheelZoomsBetweenItsSizes) {
    PanWorld w;
    for (auto [steps, size] : {std::pair{1.0f, 4.0f}, {10.0f, 1.0f}, {-3.0f, 4.0f}, {-10.0f, 8.0f}}) {
        w.world.GetInput().wheelDelta = steps;
        w.Frames(1);
        w.world.GetInput().EndFrame();
        EXPECT_FLOAT_EQ(w.camera.orthographicSize, size);
    }
}

} // namespace
} // namespace buzz::testing
