// One entry of the sound manager's effect table, which the scene fills in.
#pragma once
#include <string>

namespace buzz {

struct SoundClips {
    std::string name;
    /// Id of the clip on the sound output; empty when the entry has none.
    std::string audioClip;
};

} // namespace buzz
