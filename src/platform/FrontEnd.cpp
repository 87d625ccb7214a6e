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
    const std::string scene = world.ActiveSceneName();
    world.Step(seconds);
    input.EndFrame();
    // Everything the frame changed is saved as one step; a new scene waits until it is written.
    DataFolder& data = *port.Data();
    data.Commit();
    if (world.ActiveSceneName() != scene) data.Flush();
    port.Present(world);
}

} // namespace buzz
