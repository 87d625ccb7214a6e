/*
 * Wires a port's services into a new application, takes an application down for a restart, and
 * runs one frame from input to picture. The port supplies storage, clock and devices; the
 * application built on them holds the world that the frame then steps. Within a frame the order
 * matters: input is read before the step and cleared after it, and saved data is committed before
 * the picture is shown.
 */
#include "platform/FrontEnd.h"

#include "platform/AppendOnlyLog.h"
#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAnalytics.h"
#include "platform/ServiceSettings.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"

namespace buzz {

std::unique_ptr<Application> StartApplication(FrontEnd& port, ApplicationSettings settings) {
    auto app =
        std::make_unique<Application>(std::move(settings), port.Data(), port.Preferences(), port.Clock());
    app->SetAudio(port.MakeAudio());
    app->SetUrls(port.MakeUrlOpener());
    // The settings were moved into the application above, so they are read back from it here.
    app->SetAnalytics(port.MakeAnalytics(app->Settings()));
    app->SetBackups(port.Backups());
    const ServiceSettings services = ServiceSettings::Read(app->Texts());
    // The ad network needs the world, a random stream and the service texts, which come from the
    // application itself, so it is attached after construction.
    app->SetAds(
        std::make_unique<LocalAdNetwork>(app->GetWorld(), app->Stream(RandomStream::Ads), services.houseAds));
    return app;
}

std::unique_ptr<AnalyticsService> FrontEnd::MakeAnalytics(const ApplicationSettings& settings) {
    if (settings.memoryStorage || settings.dataDir.empty())
        return std::make_unique<LocalAnalytics>(std::make_unique<RecentAnalyticsLines>(), Clock());
    auto file = std::make_shared<AppendOnlyLog>(settings.dataDir / LocalAnalytics::FileName);
    return std::make_unique<LocalAnalytics>(std::make_unique<FileAnalyticsLines>(std::move(file)), Clock());
}

void EndForRestart(std::unique_ptr<Application>& app) {
    // The callback is taken out before the application is destroyed and runs after it is gone; an
    // empty one is skipped.
    const std::function<void()> between = app->TakeRestart();
    app.reset();
    if (between) between();
}

void PlayFrame(FrontEnd& port, World& world, double seconds) {
    Input& input = world.GetInput();
    port.ReadInput(input);
    // Kept as a copy, because the step may change the active scene and the name is compared
    // afterwards.
    const std::string scene = world.ActiveSceneName();
    world.Step(seconds);
    // Clearing before the step would hide this frame's presses and ended touches from the scene.
    input.EndFrame();
    // Everything the frame changed is saved as one step; a new scene waits until it is written.
    DataFolder& data = *port.Data();
    data.Commit();
    if (world.ActiveSceneName() != scene) data.Flush();
    port.Present(world);
}

} // namespace buzz
