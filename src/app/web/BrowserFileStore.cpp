#include "BrowserFileStore.h"

#include <emscripten.h>

namespace buzz {

namespace {

using FinishedFn = void (*)(BrowserFileStore*, int, const char*);

// clang-format off
// The callback runs from a JS task; the message lives on the stack for its duration.
EM_JS(void, js_store_open, (const char* folder, FinishedFn fn, BrowserFileStore* self), {
    var path = UTF8ToString(folder);
    var report = function(ok, message) {
        var top = stackSave();
        wasmTable.get(fn)(self, ok, allocateUTF8OnStack(message || ""));
        stackRestore(top);
    };
    try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("this browser has no IndexedDB");
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, function(error) { report(error ? 0 : 1, error ? String(error.message || error) : ""); });
    } catch (e) {
        report(0, String(e.message || e));
    }
});

// The folder's files, copied now, replace the store's whole content in one transaction;
// the entries have the shape the file system's own store reads back in at the next start.
EM_JS(void, js_store_commit, (const char* folder, int strict, FinishedFn fn, BrowserFileStore* self), {
    var root = UTF8ToString(folder);
    var report = function(ok, message) {
        var top = stackSave();
        wasmTable.get(fn)(self, ok, allocateUTF8OnStack(message || ""));
        stackRestore(top);
    };
    var entries = {};
    try {
        var walk = function(path) {
            FS.readdir(path).forEach(function(name) {
                if (name === "." || name === "..") return;
                var child = path + "/" + name;
                var stat = FS.stat(child);
                if (FS.isDir(stat.mode)) {
                    entries[child] = { timestamp: stat.mtime, mode: stat.mode };
                    walk(child);
                } else if (FS.isFile(stat.mode)) {
                    entries[child] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(child) };
                }
            });
        };
        walk(root);
    } catch (e) {
        report(0, String(e.message || e));
        return;
    }
    IDBFS.getDB(root, function(error, db) {
        if (error) {
            report(0, String(error.message || error));
            return;
        }
        var done = false;
        var finish = function(ok, message) {
            if (done) return;
            done = true;
            report(ok, message);
        };
        try {
            var transaction = strict ? db.transaction([IDBFS.DB_STORE_NAME], "readwrite", { durability: "strict" })
                                     : db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
            transaction.oncomplete = function() { finish(1, ""); };
            transaction.onabort = function() {
                var why = transaction.error;
                finish(0, why ? String(why.name + ": " + why.message) : "the transaction was aborted");
            };
            var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
            var keys = store.getAllKeys();
            keys.onsuccess = function() {
                keys.result.forEach(function(key) {
                    if (!Object.prototype.hasOwnProperty.call(entries, key)) store.delete(key);
                });
                Object.keys(entries).forEach(function(path) { store.put(entries[path], path); });
            };
        } catch (e) {
            finish(0, String(e.message || e));
        }
    });
});
// clang-format on

} // namespace

void BrowserFileStore::Open(const std::string& folder, Done done) {
    folder_ = folder;
    done_ = std::move(done);
    js_store_open(folder.c_str(), &BrowserFileStore::Finished, this);
}

void BrowserFileStore::Commit(bool strict, Done done) {
    done_ = std::move(done);
    js_store_commit(folder_.c_str(), strict ? 1 : 0, &BrowserFileStore::Finished, this);
}

void BrowserFileStore::Finished(BrowserFileStore* self, int ok, const char* error) {
    Done done = std::move(self->done_);
    self->done_ = nullptr;
    if (done) done(ok != 0, error ? std::string(error) : std::string());
}

} // namespace buzz
