// The apiary manager. For now it holds the statics that outlive scene loads: the mode
// being played, which indexes every per-mode price and preference key, and whether the
// next game-scene start takes the stored mode.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class ProcessManager : public Behaviour {
  public:
    /// Index of the mode being played. Default 0.
    static int CurrentMode;
    /// True until the first game-scene start has taken the stored mode. Default true.
    static bool FirstCurrentValue;
};

} // namespace buzz
