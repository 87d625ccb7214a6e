// The game's web page entry: makes the game and hands its frame to the browser's
// animation frames. The loop keeps main's stack (and the game on it) alive.
#include "ConsoleLog.h"
#include "WebGame.h"

#include <emscripten.h>

using namespace buzz;

namespace {

void Frame(void* game) {
    static_cast<WebGame*>(game)->Frame();
}

} // namespace

int main() {
    ConsoleLog::Install();
    WebGame game;
    if (!game.Init()) return 1;
    emscripten_set_main_loop_arg(Frame, &game, 0, EM_TRUE);
    return 0;
}
