// The game in a browser tab: a WebGL 1 context on the page's canvas, the save file and
// the preferences in one folder kept in IndexedDB (read in before the game may start,
// committed whole after every frame that changed it, and kept in local storage at once
// as the page hides or goes), and one frame per animation frame.
// A store that cannot be read stops the game with a message on the page; it never starts
// a new game over the old save. Only the tab holding the tab lock plays.
#pragma once
#include "BrowserFileStore.h"
#include "BrowserInput.h"
#include "FrameClock.h"
#include "LocalStorageFolder.h"
#include "PageBackups.h"
#include "PreferenceAdoption.h"
#include "SaveSync.h"
#include "TabLock.h"
#include "platform/Application.h"
#include "platform/FrontEnd.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"
#include "render/gl/GlRenderer.h"

#include <memory>
#include <string>

namespace buzz {

struct WebGameSettings {
    std::string canvas = "#canvas";
    std::string dataDir = "/data";
    std::string contentDir = "/content";
    std::string fontFile = "/assets/Quicksand-Bold.ttf";
    /// Prefix of the page's local-storage keys: the folder kept as the page goes, and the
    /// preferences of earlier builds.
    std::string storagePrefix = "buzzwork/";
};

class WebGame final : public FrontEnd {
  public:
    explicit WebGame(WebGameSettings settings = {});
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// Graphics, listeners and the store; false (with a message on the page) on failure.
    bool Init();
    /// One animation frame.
    void Frame();

    std::shared_ptr<DataFolder> Data() override { return data_; }
    std::shared_ptr<PreferenceStore> Preferences() override { return preferences_; }
    std::shared_ptr<DeviceClock> Clock() override { return deviceClock_; }
    std::shared_ptr<BackupExchange> Backups() override { return backups_; }
    std::unique_ptr<AudioDevice> MakeAudio() override;
    std::unique_ptr<UrlOpener> MakeUrlOpener() override;
    /// The events go to the console and a short list in memory.
    std::unique_ptr<AnalyticsService> MakeAnalytics(const ApplicationSettings& settings) override;
    void ReadInput(Input& input) override;
    void Present(World& world) override;

  private:
    enum class State { Opening, Running, Failed };
    void TabClaimed(bool held);
    void StoreOpened(bool ok, const std::string& error);
    void Fail(const std::string& message);
    /// A new application on the storage, showing its first scene; false (with a message on
    /// the page) when the content cannot be read.
    bool StartGame();
    void StartCommit();
    void Committed(bool ok, const std::string& error);
    void PageHidden();
    void Resize();
    static void OnPage(WebGame* self, int hidden);

    WebGameSettings settings_;
    State state_ = State::Opening;
    BrowserInput input_;
    FrameClock clock_;
    TabLock tabLock_;
    BrowserFileStore store_;
    SaveSync sync_;
    LocalStorageFolder oldPreferenceFolder_;
    std::unique_ptr<PreferenceAdoption> adoption_;
    /// The data folder changed since the last commit was asked for.
    bool changed_ = false;
    std::shared_ptr<DataFolder> data_;
    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<DeviceClock> deviceClock_;
    std::shared_ptr<BackupExchange> backups_ = std::make_shared<PageBackups>();
    ApplicationSettings appSettings_;
    std::unique_ptr<Application> app_;
    GlyphAtlas atlas_;
    GlRenderer renderer_;
    SceneDrawer drawer_;
    DrawList list_;
    bool shown_ = false;
    bool gamePlaySeen_ = false;
};

} // namespace buzz
