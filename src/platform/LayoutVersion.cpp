/*
 * Gathers the current layout count, screen size and safe area into one comparable stamp.
 */
#include "platform/LayoutVersion.h"

#include "platform/Input.h"

namespace buzz {

LayoutStamp LayoutStamp::Of(const Input& input) {
    return {LayoutVersion::Current(), input.screenSize, input.safeArea};
}

} // namespace buzz
