/*
 * Puts up a loading screen and creates the "Loader" object that carries the CLoadingSAcript
 * component.
 */
#include "scenes/PassThroughScene.h"

#include "platform/UiKit.h"
#include "platform/World.h"
#include "presentation/CLoadingSAcript.h"

namespace buzz {

void PassThroughScene::Build(World& world) {
    UiKit::LoadingScreen(world, "Loading...", 0.0f, 72.0f);
    world.Create("Loader").Add<CLoadingSAcript>();
}

} // namespace buzz
