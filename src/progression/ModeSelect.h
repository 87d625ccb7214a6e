// One entry of the mode selection screen as the scene fills it: the mode's display name
// and the picture a finished mode shows.
#pragma once
#include <string>

namespace buzz {

struct ModeSelect {
    /// The mode's display name. Default empty.
    std::string ModeName;
    /// Name of the mode's picture. Default empty.
    std::string ModeImage;
};

} // namespace buzz
