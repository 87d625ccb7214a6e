// The save folder's browser store: IndexedDB under Emscripten's file system, mounted on
// a folder. Reading it in (before the game starts) and committing the folder are
// asynchronous; each reports its end through the callback it was given.
//
// A commit copies every file of the folder as it is at that moment and writes the copies
// in one IndexedDB transaction, so the store holds the whole folder of one moment or the
// one before it. Commits start between frames, where the folder holds the end of a frame:
// the save file and the preferences of an action reach the store together or not at all.
//
// A page that goes away (reload, close, a hidden tab the browser may end) cannot wait
// for a transaction, so it also keeps the folder as one local-storage entry, written at
// once. Reading in applies that entry over the store's copy, which can only be older:
// the entry is removed when a commit that started after it was written has succeeded.
#pragma once
#include <functional>
#include <string>

namespace buzz {

class BrowserFileStore {
  public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    /// `keptKey`: the local-storage key of the folder kept as the page goes.
    explicit BrowserFileStore(std::string keptKey) : keptKey_(std::move(keptKey)) {}

    /// Mounts the store on `folder` and reads it in; `done` runs once it is in memory.
    void Open(const std::string& folder, Done done);
    /// Writes the folder as it is now to the store; `done` runs when the transaction is
    /// over. `strict` asks the browser to have it on disk before it reports success.
    void Commit(bool strict, Done done);
    /// Keeps the folder as it is now in local storage, at once; false when it was refused.
    bool Keep();

  private:
    static void Finished(BrowserFileStore* self, int ok, const char* error);
    std::string keptKey_;
    std::string folder_;
    Done done_;
};

} // namespace buzz
