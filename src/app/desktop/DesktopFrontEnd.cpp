/*
 * Runs one desktop frame from SDL's events to the swapped back buffer. Open must succeed before
 * ReadInput or Present, since both use the window it makes. ReadInput turns the pending events
 * into the frame's Input and marks when the update begins; Present draws the world and counts the
 * time between the two as the update's. The order of the members in the class matters: the
 * preference store is made from the data folder and the drawer from the atlas.
 */
#include "DesktopFrontEnd.h"

#include "DesktopUrlOpener.h"
#include "SdlAudioDevice.h"
#include "money/SavedFiles.h"
#include "platform/BackupExchange.h"
#include "platform/CommittingFolder.h"

#include <stb_image_write.h>

#include <iostream>

namespace buzz {

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
} // namespace

DesktopFrontEnd::DesktopFrontEnd(const DesktopOptions& options)
    : options_(options),
      data_(std::make_shared<CommittingFolder>(std::make_shared<DiskDataFolder>(options.dataDir),
                                               CommittingFolder::Writing::Background, SavedFiles::Usable)),
      preferences_(std::make_shared<FilePreferenceStore>(*data_)), clock_(std::make_shared<SystemClock>()),
      // The player's backup file is read and written past the commits: it is no saved state.
      backups_(std::make_shared<FolderBackupExchange>(std::make_shared<DiskDataFolder>(options.dataDir))),
      drawer_(atlas_) {}

// Also runs after an Open that failed halfway, so handles still null are skipped. The context goes
// before the window it was made for, and SDL itself last.
DesktopFrontEnd::Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

bool DesktopFrontEnd::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "buzzwork: cannot start SDL: " << SDL_GetError() << "\n";
        return false;
    }
    // SDL would otherwise report the mouse as a touch too, and one click would arrive both as
    // finger 0 and as another finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_.window = SDL_CreateWindow("Buzzwork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options_.width, options_.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_.window) {
        std::cerr << "buzzwork: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    window_.context = SDL_GL_CreateContext(window_.window);
    if (!window_.context) {
        std::cerr << "buzzwork: no OpenGL ES 2 context: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    // The font goes into the atlas before the renderer is set up from it.
    atlas_.Load(BUZZ_FONT_FILE);
    if (!renderer_.Init(atlas_)) return false;
    input_.SetSizes(WindowSize(), DrawableSize());
    return true;
}

std::unique_ptr<AudioDevice> DesktopFrontEnd::MakeAudio() {
    return SdlAudioDevice::Open();
}

std::unique_ptr<UrlOpener> DesktopFrontEnd::MakeUrlOpener() {
    return std::make_unique<DesktopUrlOpener>();
}

void DesktopFrontEnd::ReadInput(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The sizes change before the queue is read further, so later mouse events of the same
        // frame are scaled to the new window.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            input_.SetSizes(WindowSize(), DrawableSize());
        if (input_.Handle(event, input)) quitAsked_ = true;
    }
    input_.BeginFrame(input);
    updateStart_ = Clock::now();
}

void DesktopFrontEnd::Present(World& world) {
    const auto drawStart = Clock::now();
    drawer_.Build(world, list_);
    const glm::ivec2 drawable = DrawableSize();
    renderer_.Draw(list_, drawable);
    if (options_.fps) renderer_.Finish();
    // Taken before the capture and the swap, so neither the writing of a PNG nor the wait for the
    // display counts as drawing.
    stats_.Add(Ms(drawStart - updateStart_), Ms(Clock::now() - drawStart));
    if (!capture_.empty()) {
        // Read before the swap: the back buffer is undefined after it.
        const std::vector<uint8_t> pixels = renderer_.ReadPixels(drawable);
        // Rows are packed at four bytes a pixel: a drawable 540 pixels wide has a stride of 2160
        // bytes.
        captureWritten_ = stbi_write_png(capture_.string().c_str(), drawable.x, drawable.y, 4, pixels.data(),
                                         drawable.x * 4) != 0;
        if (!captureWritten_) std::cerr << "buzzwork: cannot write " << capture_ << "\n";
        // An empty path means that no capture is wanted, so one request writes one frame.
        capture_.clear();
    }
    SDL_GL_SwapWindow(window_.window);
}

glm::ivec2 DesktopFrontEnd::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.window, &size.x, &size.y);
    return size;
}

glm::ivec2 DesktopFrontEnd::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.window, &size.x, &size.y);
    return size;
}

} // namespace buzz
