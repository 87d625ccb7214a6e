// The check for our own mistakes (a handle the scene must have set, a second application,
// a builder that forgot a field): the dev build stops at once with the message, a
// release build logs an error and goes on. Bad files and bad input never come here: they
// get a warning and the game's own default.
#pragma once
#include <string_view>

namespace buzz::detail {

/// Reports a broken check; aborts unless NDEBUG is set.
void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line);

} // namespace buzz::detail

#define BUZZ_ASSERT(condition, message)                                                                      \
    do {                                                                                                     \
        if (!(condition)) ::buzz::detail::AssertFailed(#condition, message, __FILE__, __LINE__);             \
    } while (false)
