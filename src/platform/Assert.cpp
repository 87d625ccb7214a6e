#include "platform/Assert.h"

#include "platform/Log.h"

#include <cstdlib>
#include <string>

namespace buzz::detail {

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    Log::Error(std::string("check failed: ") + std::string(message) + " (" + std::string(condition) + ") at " + file + ":" +
               std::to_string(line));
#ifndef NDEBUG
    std::abort();
#endif
}

} // namespace buzz::detail
