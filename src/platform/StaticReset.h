// The statics that game classes keep across scene loads must go back to their initial
// values when the application restarts (the sim's "restart"). A class registers how:
//   const StaticReset resetMode{[] { ProcessManager::CurrentMode = 0; }};
#pragma once
#include <functional>

namespace buzz {

class StaticReset {
  public:
    explicit StaticReset(std::function<void()> reset);
    /// Runs every registered reset (application start and restart).
    static void ResetAll();
};

} // namespace buzz
