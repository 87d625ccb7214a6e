// A camera over a 10 x 10 square of world, framed home by HomeFraming on a 1080 x 1920
// screen with a canvas, and fingers that a test moves one frame at a time.
#pragma once
#include "../platform/UiFixture.h"
#include "camera/HomeFraming.h"
#include "platform/Camera.h"

#include <algorithm>

namespace buzz::testing {

struct CameraWorld : UiWorld {
    SceneObject& eye = world.Create("Eye");
    Camera& camera = eye.Add<Camera>();
    HomeFraming& home = eye.Add<HomeFraming>();

    CameraWorld() {
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0.0f, 0.0f, -40.0f});
        camera.fieldOfView = 30.0f;
        home.margin = 0.0f;
        for (float x : {-5.0f, 5.0f})
            for (float y : {-5.0f, 5.0f})
                home.show.push_back({x, y, 0.0f});
    }

    /// Where a world point shows on screen now.
    glm::vec2 OnScreen(glm::vec3 point) const { return glm::vec2(camera.WorldToScreenPoint(point)); }
    /// The world point (in the square's plane) under a screen point now.
    glm::vec3 UnderScreen(glm::vec2 point) const {
        const float depth = -eye.transform.Position().z;
        return camera.ScreenToWorldPoint(glm::vec3(point, depth));
    }

    /// One frame after finger `id` went down, moved or lifted at a point.
    void Down(int id, glm::vec2 at) {
        world.GetInput().touches.push_back({id, at});
        Play();
    }
    void MoveTo(int id, glm::vec2 at) {
        Set(id, at, TouchPhase::Moved);
        Play();
    }
    void Up(int id, glm::vec2 at) {
        Set(id, at, TouchPhase::Ended);
        Play();
    }
    /// Two fingers across `centre`, `from` pixels apart, spread to `to` in `steps` frames.
    void Pinch(glm::vec2 centre, float from, float to, int steps = 5) {
        Down(0, centre - glm::vec2(from * 0.5f, 0.0f));
        Down(1, centre + glm::vec2(from * 0.5f, 0.0f));
        for (int step = 1; step <= steps; ++step) {
            const float d = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
            Set(0, centre - glm::vec2(d * 0.5f, 0.0f), TouchPhase::Moved);
            Set(1, centre + glm::vec2(d * 0.5f, 0.0f), TouchPhase::Moved);
            Play();
        }
        Set(0, centre - glm::vec2(to * 0.5f, 0.0f), TouchPhase::Ended);
        Set(1, centre + glm::vec2(to * 0.5f, 0.0f), TouchPhase::Ended);
        Play();
    }
    /// One finger down at `from`, moved to `to` in `steps` frames, lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        Down(0, from);
        for (int step = 1; step <= steps; ++step)
            MoveTo(0, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Up(0, to);
    }
    void Wheel(float steps, glm::vec2 at) {
        world.GetInput().wheelDelta = steps;
        world.GetInput().pointerPosition = at;
        Play();
    }

  private:
    void Set(int id, glm::vec2 at, TouchPhase phase) {
        auto& touches = world.GetInput().touches;
        auto it =
            std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        ASSERT_NE(it, touches.end());
        it->deltaPosition += at - it->position;
        it->position = at;
        it->phase = phase;
    }
    void Play() {
        Frames(1);
        world.GetInput().EndFrame();
    }
};

} // namespace buzz::testing
