// buzzwork: the game in a desktop window. SDL2 gives the window, the GL ES 2 context and
// the input; the shared renderer draws each frame; the mouse acts as a finger.
#include "DesktopInput.h"
#include "DesktopOptions.h"
#include "FrameStats.h"
#include "GalleryScene.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"
#include "render/gl/GlRenderer.h"
#include "scenes/GameScenes.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <iostream>

using namespace buzz;

namespace {

using Clock = std::chrono::steady_clock;
/// Longest frame the game sees, seconds: after a stall the bees do not jump ahead.
constexpr double kMaxFrameSeconds = 0.1;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool OpenWindow(const DesktopOptions& options, Window& out) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "buzzwork: cannot start SDL: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    out.window = SDL_CreateWindow("Buzzwork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!out.window) {
        std::cerr << "buzzwork: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    out.context = SDL_GL_CreateContext(out.window);
    if (!out.context) {
        std::cerr << "buzzwork: no OpenGL ES 2 context: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    return true;
}

glm::ivec2 DrawableSize(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 WindowSize(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

} // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    if (auto error = DesktopOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        if (!error->empty()) std::cerr << "buzzwork: " << *error << "\n";
        std::cerr << DesktopOptions::Usage();
        return error->empty() ? 0 : 2;
    }
    Window window;
    if (!OpenWindow(options, window)) return 1;

    GlyphAtlas atlas;
    atlas.Load(BUZZ_FONT_FILE);
    GlRenderer renderer;
    if (!renderer.Init(atlas)) return 1;

    ApplicationSettings settings;
    settings.dataDir = options.dataDir;
    settings.seed = options.seed;
    Application app(settings);
    World& world = app.GetWorld();
    world.GetInput().platform = DevicePlatform::Desktop;
    GalleryScene::Register(world);
    std::optional<std::string> first = GameScenes::Install(app);
    if (!options.scene.empty()) first = options.scene;
    if (!first || !world.HasScene(*first)) {
        std::cerr << "buzzwork: no scene named \"" << first.value_or("") << "\"\n";
        return 1;
    }

    DesktopInput input;
    input.SetSizes(WindowSize(window.window), DrawableSize(window.window));
    input.BeginFrame(world.GetInput());
    world.LoadScene(*first);

    SceneDrawer drawer(atlas);
    DrawList list;
    FrameStats stats;
    double played = 0.0;
    long framesThisSecond = 0;
    auto last = Clock::now(), secondStart = last;
    bool running = true;
    int status = 0;
    while (running) {
        Input& frameInput = world.GetInput();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                input.SetSizes(WindowSize(window.window), DrawableSize(window.window));
            if (input.Handle(event, frameInput)) running = false;
        }
        input.BeginFrame(frameInput);

        const auto now = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
        last = now;
        const auto updateStart = Clock::now();
        world.Step(dt);
        frameInput.EndFrame();
        played += dt;
        const auto drawStart = Clock::now();
        drawer.Build(world, list);
        const glm::ivec2 drawable = DrawableSize(window.window);
        renderer.Draw(list, drawable);
        if (options.fps) renderer.Finish();
        const auto drawEnd = Clock::now();
        stats.Add(Ms(drawStart - updateStart), Ms(drawEnd - drawStart));

        if (!options.screenshot.empty() && played >= options.screenshotAt) {
            const std::vector<uint8_t> pixels = renderer.ReadPixels(drawable);
            if (!stbi_write_png(options.screenshot.string().c_str(), drawable.x, drawable.y, 4, pixels.data(), drawable.x * 4)) {
                std::cerr << "buzzwork: cannot write " << options.screenshot << "\n";
                status = 1;
            }
            running = false;
        }
        SDL_GL_SwapWindow(window.window);
        ++framesThisSecond;
        if (options.fps && now - secondStart >= std::chrono::seconds(1)) {
            std::printf("fps %ld, %zu vertices\n", framesThisSecond, list.vertices.size());
            std::fflush(stdout);
            framesThisSecond = 0;
            secondStart = now;
        }
    }
    app.Quit();
    if (options.fps) std::cout << stats.Summary() << std::endl;
    return status;
}
