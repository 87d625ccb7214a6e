// The save folder's browser store: IndexedDB under Emscripten's file system, mounted on
// a folder. Reading it in (before the game starts) and committing the folder are
// asynchronous; each reports its end through the callback it was given.
//
// A commit copies every file of the folder as it is at that moment and writes the copies
// in one IndexedDB transaction, so the store holds the whole folder of one moment or the
// one before it. Commits start between frames, where the folder holds the end of a frame:
// the save file and the preferences of an action reach the store together or not at all.
#pragma once
#include <functional>
#include <string>

namespace buzz {

class BrowserFileStore {
  public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    /// Mounts the store on `folder` and reads it in; `done` runs once it is in memory.
    void Open(const std::string& folder, Done done);
    /// Writes the folder as it is now to the store; `done` runs when the transaction is
    /// over. `strict` asks the browser to have it on disk before it reports success.
    void Commit(bool strict, Done done);

  private:
    static void Finished(BrowserFileStore* self, int ok, const char* error);
    std::string folder_;
    Done done_;
};

} // namespace buzz
