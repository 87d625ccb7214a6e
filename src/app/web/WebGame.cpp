#include "WebGame.h"

#include "CanvasEvents.h"
#include "PageSafeArea.h"
#include "StoreProblemFolder.h"
#include "SystemMotion.h"
#include "WebAudioDevice.h"
#include "WebUrlOpener.h"
#include "money/SavedFiles.h"
#include "platform/CommittingFolder.h"
#include "platform/LocalAnalytics.h"
#include "platform/Log.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GameScenes.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace buzz {

namespace {

using PageFn = void (*)(WebGame*, int);

// clang-format off
// The page's loading panel goes when the game shows its first frame.
EM_JS(void, js_page_ready, (), {
    if (Module.buzzReady) Module.buzzReady();
});

EM_JS(void, js_page_error, (const char* message), {
    var text = UTF8ToString(message);
    if (Module.buzzError) Module.buzzError(text);
    else console.error(text);
});

// Navigation to the first "GamePlay" frame, for the page's timing report.
EM_JS(void, js_mark_gameplay, (), {
    try { performance.mark("buzz-gameplay-frame"); } catch (e) {}
});

// Hidden tabs get no animation frames (and may be ended unasked); the save goes out when
// the page hides or goes.
EM_JS(void, js_watch_page, (PageFn fn, WebGame* self), {
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") wasmTable.get(fn)(self, 1);
    });
    window.addEventListener("pagehide", function() { wasmTable.get(fn)(self, 1); });
});

EM_JS(int, js_max_touch_points, (), { return navigator.maxTouchPoints || 0; });

EM_JS(int, js_user_agent, (char* buffer, int capacity), {
    stringToUTF8(navigator.userAgent || "", buffer, capacity);
    return 0;
});
// clang-format on

DevicePlatform PagePlatform() {
    char agent[512] = {};
    js_user_agent(agent, sizeof(agent));
    return BrowserInput::Classify(agent, js_max_touch_points());
}

} // namespace

WebGame::WebGame(WebGameSettings settings)
    : settings_(std::move(settings)), store_(settings_.storagePrefix + "folder"),
      sync_([this] { StartCommit(); }), oldPreferenceFolder_(settings_.storagePrefix), drawer_(atlas_) {}

bool WebGame::Init() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    // The painter fades its own edges.
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(settings_.canvas.c_str(), &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Fail("This browser cannot draw the game (WebGL is off or missing).");
        return false;
    }
    if (!atlas_.Load(settings_.fontFile)) Log::Warning("The font did not load; texts stay blank");
    if (!renderer_.Init(atlas_)) {
        Fail("The game's drawing could not start on this browser.");
        return false;
    }
    Resize();
    CanvasEvents::Listen(settings_.canvas, input_);
    js_watch_page(&WebGame::OnPage, this);
    tabLock_.Claim([this](bool held) { TabClaimed(held); });
    return true;
}

void WebGame::TabClaimed(bool held) {
    if (!held) {
        Log::Warning("Another tab plays the game; this one stays idle");
        Fail("The game is open in another tab. Play on there, or close that tab and reload this one.");
        return;
    }
    store_.Open(settings_.dataDir, [this](bool ok, const std::string& error) { StoreOpened(ok, error); });
}

void WebGame::StoreOpened(bool ok, const std::string& error) {
    if (!ok) {
        Log::Error("Save store: could not read the saved game (" + error + ")");
        Fail("Your saved game could not be read from this browser's storage, so the game did not start "
             "(starting anyway could overwrite it). Close other tabs of the game and reload.");
        return;
    }
    ApplicationSettings& settings = appSettings_;
    settings.dataDir = settings_.dataDir;
    settings.contentDir = settings_.contentDir;
    settings.seed =
        static_cast<uint64_t>(emscripten_get_now() * 1000.0) ^ static_cast<uint64_t>(std::time(nullptr));
    // The game's folder commits each frame's writes as one generation into the mounted
    // folder, within the frame; the browser commit copies that folder between frames.
    auto mounted = std::make_shared<DiskDataFolder>(settings_.dataDir);
    mounted->SetOnChanged([this](std::string_view) { changed_ = true; });
    data_ = std::make_shared<StoreProblemFolder>(
        std::make_shared<CommittingFolder>(mounted, CommittingFolder::Writing::InFrame, SavedFiles::Usable),
        [this] { return sync_.Problem(); });
    const std::string preferenceFile(FilePreferenceStore::DefaultFileName);
    adoption_ = std::make_unique<PreferenceAdoption>(
        oldPreferenceFolder_, *data_, std::vector<std::string>{preferenceFile, preferenceFile + ".broken"});
    if (!adoption_->Begin()) {
        Fail("Your preferences could not be moved to this browser's game storage, so the game did not start. "
             "Reload to try again.");
        return;
    }
    data_->Commit();
    if (const std::optional<std::string> unreadable = SavedFiles::Unreadable(*data_)) {
        Log::Error(*unreadable);
        Fail(*unreadable);
        return;
    }
    preferences_ = std::make_shared<FilePreferenceStore>(*data_, preferenceFile);
    deviceClock_ = std::make_shared<SystemClock>();
    if (!StartGame()) return;
    state_ = State::Running;
    // What the start changed, moved or took from the folder kept at the last page hide.
    data_->Commit();
    changed_ = false;
    sync_.Request();
}

bool WebGame::StartGame() {
    app_ = StartApplication(*this, appSettings_);
    app_->SetSystemReducedMotion(SystemMotion::PrefersReduced());
    World& world = app_->GetWorld();
    world.GetInput().platform = PagePlatform();
    const std::optional<std::string> first = GameScenes::Install(*app_);
    if (!first) {
        app_.reset();
        Fail("The game's content could not be read; the build is incomplete.");
        return false;
    }
    input_.BeginFrame(world.GetInput());
    world.LoadScene(*first);
    return true;
}

std::unique_ptr<AudioDevice> WebGame::MakeAudio() {
    return std::make_unique<WebAudioDevice>();
}

std::unique_ptr<UrlOpener> WebGame::MakeUrlOpener() {
    return std::make_unique<WebUrlOpener>();
}

std::unique_ptr<AnalyticsService> WebGame::MakeAnalytics(const ApplicationSettings&) {
    auto lines = std::make_unique<RecentAnalyticsLines>(
        RecentAnalyticsLines::DefaultCapacity, [](const std::string& line) {
            EM_ASM({ console.log("analytics " + UTF8ToString($0)); }, line.c_str());
        });
    return std::make_unique<LocalAnalytics>(std::move(lines), deviceClock_);
}

void WebGame::ReadInput(Input& input) {
    input_.BeginFrame(input);
}

void WebGame::Present(World& world) {
    drawer_.Build(world, list_);
    renderer_.Draw(list_, input_.Pixels());
}

void WebGame::Fail(const std::string& message) {
    state_ = State::Failed;
    js_page_error(message.c_str());
}

void WebGame::StartCommit() {
    // Moved preferences are committed durably before their old copies go.
    store_.Commit(adoption_->Owed(), [this](bool ok, const std::string& error) { Committed(ok, error); });
}

void WebGame::Committed(bool ok, const std::string& error) {
    adoption_->Committed(ok);
    sync_.Finished(ok, error, emscripten_get_now() / 1000.0);
}

void WebGame::OnPage(WebGame* self, int hidden) {
    if (hidden && self->state_ == State::Running) {
        // The page may go before a transaction ends: the folder is kept at once as well.
        self->store_.Keep();
        self->changed_ = false;
        self->sync_.Request();
    }
}

void WebGame::Resize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size(settings_.canvas.c_str(), &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return;
    // Beyond 3 device pixels per CSS pixel nobody sees the difference, but the fill rate does.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 3.0);
    const glm::ivec2 pixels(static_cast<int>(std::lround(cssWidth * ratio)),
                            static_cast<int>(std::lround(cssHeight * ratio)));
    if (pixels != input_.Pixels())
        emscripten_set_canvas_element_size(settings_.canvas.c_str(), pixels.x, pixels.y);
    input_.SetSizes({static_cast<float>(cssWidth), static_cast<float>(cssHeight)}, pixels,
                    PageSafeArea::OfCanvas(settings_.canvas));
}

void WebGame::Frame() {
    const double step = clock_.Tick(emscripten_get_now());
    if (state_ != State::Running) return;
    // Polled, since it is cheap: covers window resizes, rotation and zoom alike.
    Resize();
    app_->SetSystemReducedMotion(SystemMotion::PrefersReduced());
    PlayFrame(*this, app_->GetWorld(), step);
    // An import restarts the game into its progress, which its start commits.
    if (app_->RestartRequested()) {
        EndForRestart(app_);
        if (!StartGame()) return;
    }
    World& world = app_->GetWorld();
    // Between frames the folder holds a whole frame's writes: the commit copies it then.
    if (changed_) {
        changed_ = false;
        sync_.Request();
    }
    sync_.Tick(emscripten_get_now() / 1000.0);
    if (!shown_) {
        shown_ = true;
        js_page_ready();
    }
    if (!gamePlaySeen_ && world.ActiveSceneName() == GamePlayScene::Name) {
        gamePlaySeen_ = true;
        js_mark_gameplay();
    }
}

} // namespace buzz
