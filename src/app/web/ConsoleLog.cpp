/*
 * Turns each log line into a console call: the level becomes a number that the JavaScript side
 * maps to log, warn or error.
 */
#include "ConsoleLog.h"

#include "platform/Log.h"

#include <emscripten.h>

#include <string>

namespace buzz {

namespace {

// clang-format off
EM_JS(void, js_console, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level === 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.log(line);
});
// clang-format on

int ConsoleLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return 0;
    case LogLevel::Warning:
        return 1;
    case LogLevel::Error:
        return 2;
    }
    return 0;
}

void PrintToConsole(LogLevel level, std::string_view text) {
    // The JavaScript side reads up to a terminator, which a string_view need not have, so the text
    // is copied into a string first.
    js_console(ConsoleLevel(level), std::string(text).c_str());
}

} // namespace

void ConsoleLog::Install() {
    Log::SetPrinter(PrintToConsole);
}

} // namespace buzz
