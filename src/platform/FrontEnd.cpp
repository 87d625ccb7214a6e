#include "platform/FrontEnd.h"

#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"

namespace buzz {

std::unique_ptr<Application> StartApplication(FrontEnd& port, ApplicationSettings settings) {
    auto app =
        std::make_unique<Application>(std::move(settings), port.Data(), port.Preferences(), port.Clock());
    app->SetAudio(port.MakeAudio());
    app->SetUrls(port.MakeUrlOpener());
    return app;
}

void PlayFrame(FrontEnd& port, World& world, double seconds) {
    Input& input = world.GetInput();
    port.ReadInput(input);
    world.Step(seconds);
    input.EndFrame();
    port.Present(world);
}

} // namespace buzz
