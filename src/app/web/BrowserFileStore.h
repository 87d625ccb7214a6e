// The save folder's browser store: IndexedDB under Emscripten's file system, mounted on
// a folder. Reading it in (before the game starts) and flushing the folder out are
// asynchronous; each reports its end through the callback it was given.
#pragma once
#include <functional>
#include <string>

namespace buzz {

class BrowserFileStore {
  public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    /// Mounts the store on `folder` and reads it in; `done` runs once it is in memory.
    void Open(const std::string& folder, Done done);
    /// Writes the folder out to the store; `done` runs when the store has it (or failed).
    void Flush(Done done);

  private:
    static void Finished(BrowserFileStore* self, int ok, const char* error);
    Done done_;
};

} // namespace buzz
