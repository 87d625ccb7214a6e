#include "WebUrlOpener.h"

#include <emscripten.h>

namespace buzz {

namespace {

// clang-format off
// With noopener window.open returns null even when the tab opened, so only a throw fails.
EM_JS(int, js_open_url, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

bool WebUrlOpener::Launch(const std::string& url) {
    return js_open_url(url.c_str()) != 0;
}

} // namespace buzz
