// The running application: the world and the platform services that game code reaches
// through Application::Current(). A front-end (desktop, web, sim) or a test makes one;
// making a new one after the last is gone is a restart: every game static is reset.
#pragma once
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStore.h"
#include "platform/RandomStreams.h"
#include "platform/TextResources.h"
#include "platform/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace buzz {

class AudioDevice;
class AdMediation;
class BackupExchange;
class AnalyticsService;
class UrlOpener;

struct ApplicationSettings {
    /// Data folder on disk; ignored with memoryStorage.
    std::filesystem::path dataDir;
    /// Keeps the data folder and the preference store in memory (tests, benchmarks).
    bool memoryStorage = false;
    /// Folder of the shipped content (price sheet, modes ...).
    std::filesystem::path contentDir = BUZZ_CONTENT_DIR;
    uint64_t seed = 1;
};

class Application {
  public:
    explicit Application(ApplicationSettings settings = {});
    /// Storage and clock supplied by the caller (a restart keeps the same ones).
    Application(ApplicationSettings settings, std::shared_ptr<DataFolder> data,
                std::shared_ptr<PreferenceStore> preferences, std::shared_ptr<DeviceClock> clock);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// The running application; null between applications.
    static Application* Current() { return current_; }

    World& GetWorld() { return *world_; }
    DataFolder& Data() { return *data_; }
    PreferenceStore& Preferences() { return *preferences_; }
    const TextResources& Texts() const { return *texts_; }
    DeviceClock& Clock() { return *clock_; }
    /// The run's stream: the apiary's draws.
    Random& Rng() { return randoms_.Run(); }
    /// Any other subsystem's own stream (see RandomStream).
    Random& Stream(std::string_view name) { return randoms_.Stream(name); }
    AudioDevice& Audio() { return *audio_; }
    AdMediation& Ads() { return *ads_; }
    AnalyticsService& Analytics() { return *analytics_; }
    UrlOpener& Urls() { return *urls_; }
    /// Where backup codes go and come from (the front-end's, kept across restarts).
    BackupExchange& Backups() { return *backups_; }
    std::shared_ptr<BackupExchange> SharedBackups() const { return backups_; }

    std::shared_ptr<DataFolder> SharedData() const { return data_; }
    std::shared_ptr<PreferenceStore> SharedPreferences() const { return preferences_; }
    std::shared_ptr<DeviceClock> SharedClock() const { return clock_; }
    const ApplicationSettings& Settings() const { return settings_; }

    /// Whether the device asks for less motion on screen (the browser's reduced-motion
    /// preference on the web); kept up to date by the front-end, off where it has none.
    bool SystemReducedMotion() const { return systemReducedMotion_; }
    void SetSystemReducedMotion(bool on) { systemReducedMotion_ = on; }

    /// Replace a service (front-ends and tests); the defaults record what they are asked.
    void SetTexts(std::unique_ptr<TextResources> texts) { texts_ = std::move(texts); }
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    void SetAds(std::unique_ptr<AdMediation> ads);
    void SetAnalytics(std::unique_ptr<AnalyticsService> analytics);
    void SetUrls(std::unique_ptr<UrlOpener> urls);
    void SetBackups(std::shared_ptr<BackupExchange> backups);

    /// Asks the front-end to end this application after the frame, without its quit hooks,
    /// and to start a new one on the same storage; `between` runs when this one is gone
    /// and before the next is made (an import puts its progress in place there).
    void RequestRestart(std::function<void()> between);
    bool RestartRequested() const { return static_cast<bool>(restart_); }
    /// What the request runs between the two applications; the request is taken.
    std::function<void()> TakeRestart() { return std::exchange(restart_, nullptr); }

    /// Runs the quit hooks once (a clean quit of the front-end) and waits until what they
    /// saved is written.
    void Quit();

  private:
    static Application* current_;
    ApplicationSettings settings_;
    std::shared_ptr<DataFolder> data_;
    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<DeviceClock> clock_;
    std::unique_ptr<TextResources> texts_;
    RandomStreams randoms_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<AdMediation> ads_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<UrlOpener> urls_;
    std::shared_ptr<BackupExchange> backups_;
    std::function<void()> restart_;
    // Last, so it goes first: removal hooks may still use the services above.
    std::unique_ptr<World> world_;
    bool quit_ = false;
    bool systemReducedMotion_ = false;
};

} // namespace buzz
