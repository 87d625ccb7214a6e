/*
 * Gathers callbacks as objects are constructed and runs them in that order.
 */
#include "platform/StaticReset.h"

#include <vector>

namespace buzz {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so static constructors elsewhere can register before main.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

StaticReset::StaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::ResetAll() {
    for (auto& reset : Resets())
        reset();
}

} // namespace buzz
