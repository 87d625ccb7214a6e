// The least a web page does to show a frame: a WebGL 1 context on the page's canvas and
// one cleared frame. scripts/bench weighs the game's page against this one, gzipped.
#include <GLES2/gl2.h>
#include <emscripten/html5.h>

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) return 1;
    glClearColor(0.99f, 0.93f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return 0;
}
