#include "scenes/PassThroughScene.h"

#include "platform/Canvas.h"
#include "platform/World.h"
#include "presentation/CLoadingSAcript.h"
#include "scenes/UiKit.h"

namespace buzz {

void PassThroughScene::Build(World& world) {
    SceneObject& canvas = world.Create("UI");
    canvas.Add<Canvas>();
    SceneObject& panel = UiKit::Panel(canvas, "LoadingPanel", UiPlace::Fill(), Color(0.98f, 0.85f, 0.4f, 1.0f), "Loading");
    UiKit::Label(panel, "Title", UiPlace::At({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 120.0f}), "Loading...", 72.0f,
                 Color(0.25f, 0.15f, 0.05f, 1.0f));
    world.Create("Loader").Add<CLoadingSAcript>();
}

} // namespace buzz
