// What a port of the game provides (the desktop window, the web page, the headless sim),
// and the one frame every port plays. A port owns its loop; each pass of it is PlayFrame.
#pragma once
#include "platform/Application.h"

#include <memory>

namespace buzz {

class AnalyticsService;
class AudioDevice;
class BackupExchange;
class Input;
class UrlOpener;
class World;

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    /// Storage: the data folder of the saves and the preference store. A restart of the
    /// application keeps the same ones.
    virtual std::shared_ptr<DataFolder> Data() = 0;
    virtual std::shared_ptr<PreferenceStore> Preferences() = 0;
    /// The device clock (local date and time).
    virtual std::shared_ptr<DeviceClock> Clock() = 0;
    /// Where backup codes go and come from; one for all the port's applications.
    virtual std::shared_ptr<BackupExchange> Backups() = 0;
    /// Sound output and vibration, one for each application.
    virtual std::unique_ptr<AudioDevice> MakeAudio() = 0;
    /// Opens web addresses in the device's browser, one for each application.
    virtual std::unique_ptr<UrlOpener> MakeUrlOpener() = 0;
    /// Where the analytics events go, one for each application: by default the file
    /// analytics.jsonl in the data folder on disk, or a short list in memory when the
    /// data stay in memory.
    virtual std::unique_ptr<AnalyticsService> MakeAnalytics(const ApplicationSettings& settings);

    /// Fills the frame's input with what the device reported since the last frame.
    virtual void ReadInput(Input& input) = 0;
    /// Draws the world as it is now and shows the picture.
    virtual void Present(World& world) = 0;
};

/// A new application on the port's storage, clock, sound, URL opener and analytics, with
/// our own ad network set up from the content's service settings.
std::unique_ptr<Application> StartApplication(FrontEnd& port, ApplicationSettings settings);

/// Ends `app` for the restart it asked for (see Application::RequestRestart) and runs what
/// the request puts between the two applications; the port then starts the next one.
void EndForRestart(std::unique_ptr<Application>& app);

/// One frame, the same on every port: the input, the scene's step of `seconds`, the commit
/// of what it saved (waited for when the scene changed), the picture.
void PlayFrame(FrontEnd& port, World& world, double seconds);

} // namespace buzz
