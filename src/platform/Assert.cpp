#include "platform/Assert.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace buzz::detail {

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    const std::string text = "check failed: " + std::string(message) + " (" + std::string(condition) +
                             ") at " + file + ":" + std::to_string(line);
#ifdef NDEBUG
    Log::Error(text);
#else
    // Straight to the console: a test's log capture must not hide why the run stopped.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
#endif
}

} // namespace buzz::detail
