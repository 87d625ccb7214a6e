/*
 * Puts up the loading screen with its bar, then adds LoadingSceneScript on a separate object and
 * gives it the bar's image, which therefore has to exist first.
 */
#include "scenes/StartScene.h"

#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiKit.h"
#include "platform/World.h"
#include "presentation/LoadingSceneScript.h"

namespace buzz {

void StartScene::Build(World& world) {
    SceneObject& panel = UiKit::LoadingScreen(world, "Buzzwork", 200.0f, 96.0f);
    Image& bar = UiKit::Bar(panel, "LoadingBar", UiPlace::At({0.5f, 0.3f}, {0.0f, 0.0f}, {800.0f, 60.0f}),
                            Color(1.0f, 0.8f, 0.2f, 1.0f));
    world.Create("Loader").Add<LoadingSceneScript>().FillBar = &bar;
}

} // namespace buzz
