// The mode being played and whether the first game-scene start has taken the stored one:
// the money record, the stored levels, the apiary and the panels all read them, so they
// sit below every game folder. A restart sets both back.
#pragma once

namespace buzz {

struct ModeState {
    /// Index of the mode being played. Default 0.
    static int CurrentMode;
    /// True until the first game-scene start has taken the stored mode. Default true.
    static bool FirstCurrentValue;
};

} // namespace buzz
