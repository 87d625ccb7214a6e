/*
 * Registers a builder that creates a flattened ground and three balls in a row, each bouncing at
 * its own pace.
 */
#include "scenes/DemoScene.h"

#include "platform/World.h"
#include "scenes/DemoBouncer.h"

#include <string>

namespace buzz {

void DemoScene::Register(World& world) {
    world.RegisterScene(std::string(Name), [](World& w) {
        SceneObject& ground = w.Create("Ground");
        ground.transform.SetLocalScale({10.0f, 0.1f, 10.0f});
        for (int i = 0; i < 3; ++i) {
            SceneObject& ball = w.Create("Ball" + std::to_string(i));
            ball.transform.SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0.5f, 0.0f});
            auto& bouncer = ball.Add<DemoBouncer>();
            // The legs last 0.4, 0.6 and 0.8 seconds, so the balls fall out of step.
            bouncer.legSeconds = 0.4f + 0.2f * static_cast<float>(i);
        }
    });
}

} // namespace buzz
