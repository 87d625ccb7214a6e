// One tab plays the game: a second tab of the page would read the save when it opens
// and write its own older progress over the first tab's. The tab that holds the
// browser's lock plays; another waits briefly (a reload hands the lock over as the old
// page goes) and then gives up. Without the lock API, tabs ask each other over a
// broadcast channel; without that either, every tab plays.
#pragma once
#include <functional>

namespace buzz {

class TabLock {
  public:
    using Done = std::function<void(bool held)>;

    /// Asks for the lock; `done` says whether this tab holds it (for the page's lifetime).
    void Claim(Done done);

  private:
    static void Answered(TabLock* self, int held);
    Done done_;
};

} // namespace buzz
