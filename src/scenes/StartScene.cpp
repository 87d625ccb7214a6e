#include "scenes/StartScene.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "presentation/LoadingSceneScript.h"
#include "scenes/UiKit.h"

namespace buzz {

void StartScene::Build(World& world) {
    SceneObject& canvas = world.Create("UI");
    canvas.Add<Canvas>();
    SceneObject& panel = UiKit::Panel(canvas, "LoadingPanel", UiPlace::Fill(), Color(0.98f, 0.85f, 0.4f, 1.0f), "Loading");
    UiKit::Label(panel, "Title", UiPlace::At({0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 120.0f}), "Buzzwork", 96.0f,
                 Color(0.25f, 0.15f, 0.05f, 1.0f));
    Image& bar = UiKit::Bar(panel, "LoadingBar", UiPlace::At({0.5f, 0.3f}, {0.0f, 0.0f}, {800.0f, 60.0f}),
                            Color(1.0f, 0.8f, 0.2f, 1.0f));
    world.Create("Loader").Add<LoadingSceneScript>().FillBar = &bar;
}

} // namespace buzz
