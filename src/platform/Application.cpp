/*
 * Builds the platform services, then the world on top of them, and takes them down in the opposite
 * order. Storage and clock may come from the caller, so they can outlive one application and serve
 * the next; the other services start as in-memory or recording defaults that a front-end replaces
 * through the setters. Leaving and quitting both commit the data folder and wait for it.
 */
#include "platform/Application.h"

#include "platform/AdMediation.h"
#include "platform/AnalyticsService.h"
#include "platform/Assert.h"
#include "platform/AudioDevice.h"
#include "platform/BackupExchange.h"
#include "platform/StaticReset.h"
#include "platform/UrlOpener.h"

namespace buzz {

Application* Application::current_ = nullptr;

namespace {
std::shared_ptr<DataFolder> MakeData(const ApplicationSettings& settings) {
    if (settings.memoryStorage) return std::make_shared<MemoryDataFolder>();
    return std::make_shared<DiskDataFolder>(settings.dataDir);
}

std::shared_ptr<PreferenceStore> MakePreferences(const ApplicationSettings& settings, DataFolder& data) {
    if (settings.memoryStorage) return std::make_shared<MemoryPreferenceStore>();
    return std::make_shared<FilePreferenceStore>(data);
}
} // namespace

// Preferences are passed as null so that the main constructor builds them over the data folder
// made here.
Application::Application(ApplicationSettings settings)
    : Application(settings, MakeData(settings), nullptr, std::make_shared<SystemClock>()) {}

Application::Application(ApplicationSettings settings, std::shared_ptr<DataFolder> data,
                         std::shared_ptr<PreferenceStore> preferences, std::shared_ptr<DeviceClock> clock)
    : settings_(std::move(settings)), data_(std::move(data)), preferences_(std::move(preferences)),
      clock_(std::move(clock)), randoms_(settings_.seed) {
    BUZZ_ASSERT(!current_, "a second application was started while one is running");
    // Each null argument gets a default. Data comes before preferences, which may be stored in it,
    // and settings_ is read because the parameter has been moved from.
    if (!data_) data_ = MakeData(settings_);
    if (!preferences_) preferences_ = MakePreferences(settings_, *data_);
    if (!clock_) clock_ = std::make_shared<SystemClock>();
    texts_ = std::make_unique<DirectoryTextResources>(settings_.contentDir);
    audio_ = std::make_unique<RecordingAudioDevice>();
    ads_ = std::make_unique<ScriptedAdMediation>();
    analytics_ = std::make_unique<RecordingAnalytics>();
    urls_ = std::make_unique<RecordingUrlOpener>();
    backups_ = std::make_shared<FolderBackupExchange>(std::make_shared<MemoryDataFolder>());
    // The order matters: statics are cleared before the new world exists, and Current() is set
    // first so that code run while the world is built can reach the services.
    StaticReset::ResetAll();
    current_ = this;
    world_ = std::make_unique<World>();
}

Application::~Application() {
    // Current() still answers while the world goes, and the commit comes afterwards to include
    // what its removal hooks store.
    world_.reset();
    data_->Commit();
    data_->Flush();
    // Leaves the pointer alone if another application has since taken it over.
    if (current_ == this) current_ = nullptr;
}

void Application::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = std::move(audio);
}
void Application::SetAds(std::unique_ptr<AdMediation> ads) {
    ads_ = std::move(ads);
}
void Application::SetAnalytics(std::unique_ptr<AnalyticsService> analytics) {
    analytics_ = std::move(analytics);
}
void Application::SetUrls(std::unique_ptr<UrlOpener> urls) {
    urls_ = std::move(urls);
}

void Application::SetBackups(std::shared_ptr<BackupExchange> backups) {
    BUZZ_ASSERT(backups, "an application always has somewhere to put backups");
    if (backups) backups_ = std::move(backups);
}

void Application::RequestRestart(std::function<void()> between) {
    // An empty function would read as no request, so a do-nothing one stands in for it.
    restart_ = between ? std::move(between) : [] {};
}

void Application::Quit() {
    if (quit_) return;
    // Set before the hooks run, so a hook that calls Quit again returns at once.
    quit_ = true;
    world_->Quit();
    data_->Commit();
    data_->Flush();
}

} // namespace buzz
