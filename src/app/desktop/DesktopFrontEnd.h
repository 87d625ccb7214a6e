// The desktop port: an SDL2 window with an OpenGL ES 2 context, the mouse as a finger,
// SDL sound, xdg-open for web addresses, and the saves in the user's data folder.
#pragma once
#include "DesktopInput.h"
#include "DesktopOptions.h"
#include "FrameStats.h"
#include "platform/FrontEnd.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"
#include "render/gl/GlRenderer.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

namespace buzz {

class DesktopFrontEnd final : public FrontEnd {
  public:
    explicit DesktopFrontEnd(const DesktopOptions& options);
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    /// The window, its context and the renderer; false (after saying why) on failure.
    bool Open();

    std::shared_ptr<DataFolder> Data() override { return data_; }
    std::shared_ptr<PreferenceStore> Preferences() override { return preferences_; }
    std::shared_ptr<BackupExchange> Backups() override { return backups_; }
    std::shared_ptr<DeviceClock> Clock() override { return clock_; }
    std::unique_ptr<AudioDevice> MakeAudio() override;
    std::unique_ptr<UrlOpener> MakeUrlOpener() override;
    void ReadInput(Input& input) override;
    void Present(World& world) override;

    /// The window was closed or the user asked to quit.
    bool QuitAsked() const { return quitAsked_; }
    /// The next frame presented is also written to `file` as a PNG.
    void CaptureNextFrame(std::filesystem::path file) { capture_ = std::move(file); }
    /// False when a capture could not be written.
    bool CaptureWritten() const { return captureWritten_; }
    const FrameStats& Stats() const { return stats_; }
    size_t LastVertexCount() const { return list_.vertices.size(); }

  private:
    /// Goes last, after the renderer has freed its GL objects in the context.
    struct Window {
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;
        Window() = default;
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        ~Window();
    };

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;

    DesktopOptions options_;
    std::shared_ptr<DataFolder> data_;
    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<DeviceClock> clock_;
    std::shared_ptr<BackupExchange> backups_;
    Window window_;
    DesktopInput input_;
    GlyphAtlas atlas_;
    GlRenderer renderer_;
    SceneDrawer drawer_;
    DrawList list_;
    FrameStats stats_;
    std::chrono::steady_clock::time_point updateStart_;
    std::filesystem::path capture_;
    bool captureWritten_ = true;
    bool quitAsked_ = false;
};

} // namespace buzz
