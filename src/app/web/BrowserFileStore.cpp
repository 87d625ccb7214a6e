/*
 * Bridges C++ to the page's JavaScript: each member function passes its folder and key to an EM_JS
 * function, and Open and Commit also pass Finished and the object's raw pointer, which must stay
 * valid until the report comes. Open has to come first, since it installs the shared
 * Module.buzzStore helpers, mounts the folder and remembers its path. The helpers' keptSerial ties
 * the three paths together: reading in and Keep set it, and a successful commit compares it before
 * it drops the local-storage entry.
 */
#include "BrowserFileStore.h"

#include <emscripten.h>

namespace buzz {

namespace {

using FinishedFn = void (*)(BrowserFileStore*, int, const char*);

// clang-format off
// The page-side helpers: the folder's files as copies, the kept folder's serial (only
// this tab writes it: the tab lock) and the byte conversions of the kept entry.
EM_JS(void, js_store_helpers, (), {
    if (Module.buzzStore) return;
    var walk = function(root, path, found) {
        FS.readdir(path).forEach(function(name) {
            if (name === "." || name === "..") return;
            var child = path + "/" + name;
            var stat = FS.stat(child);
            if (FS.isDir(stat.mode)) {
                // A directory's entry has no contents, which is how the callers below tell it from
                // a file. An empty file still counts as one, because an empty byte array is
                // truthy.
                found[child] = { timestamp: stat.mtime, mode: stat.mode };
                walk(root, child, found);
            } else if (FS.isFile(stat.mode)) {
                found[child] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(child) };
            }
        });
        return found;
    };
    Module.buzzStore = {
        keptSerial: null,
        entries: function(root) { return walk(root, root, {}); },
        toText: function(bytes) {
            var text = "";
            // Each byte becomes one argument of fromCharCode, and engines limit the arguments of a
            // call, so long files go in pieces: 20000 bytes as 8192, 8192 and 3616.
            for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
            return btoa(text);
        },
        toBytes: function(text) {
            var raw = atob(text);
            var bytes = new Uint8Array(raw.length);
            for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
            return bytes;
        }
    };
});

// The callback runs from a JS task; the message lives on the stack for its duration.
EM_JS(void, js_store_open, (const char* folder, const char* keptKey, FinishedFn fn, BrowserFileStore* self), {
    var path = UTF8ToString(folder);
    var key = UTF8ToString(keptKey);
    var report = function(ok, message) {
        var top = stackSave();
        wasmTable.get(fn)(self, ok, allocateUTF8OnStack(message || ""));
        stackRestore(top);
    };
    var applyKept = function() {
        var text = null;
        // Reading localStorage can throw where the browser blocks it; text then stays null, as if
        // nothing had been kept.
        try { text = localStorage.getItem(key); } catch (e) {}
        if (text === null) return;
        var kept;
        try {
            kept = JSON.parse(text);
            if (!kept || typeof kept.serial !== "string" || !kept.files) throw new Error("not a kept folder");
        } catch (e) {
            console.warn("Save store: the folder kept at the last page hide is unreadable (" + e.message + "); it goes");
            try { localStorage.removeItem(key); } catch (e2) {}
            return;
        }
        var store = Module.buzzStore;
        var current = store.entries(path);
        // Files go first, so that one deleted before the folder was kept does not come back from
        // the store's older copy. Directories stay.
        Object.keys(current).forEach(function(at) { if (current[at].contents) FS.unlink(at); });
        Object.keys(kept.files).forEach(function(name) {
            var at = path + "/" + name;
            var parent = at.substring(0, at.lastIndexOf("/"));
            if (parent !== path) FS.mkdirTree(parent);
            FS.writeFile(at, store.toBytes(kept.files[name]));
        });
        // The applied files are so far only in memory, so the entry stays in local storage; the
        // serial lets the next successful commit remove it.
        store.keptSerial = kept.serial;
        console.log("Save store: took the folder kept at the last page hide");
    };
    try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("this browser has no IndexedDB");
        // Throws when the folder already exists, so a second Open of the same folder reports
        // failure.
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
        // True reads from IndexedDB into memory; false would write the other way.
        FS.syncfs(true, function(error) {
            if (error) {
                report(0, String(error.message || error));
                return;
            }
            // This callback runs after the outer try has ended, so it needs its own to turn an
            // exception into a report.
            try {
                applyKept();
            } catch (e) {
                report(0, "the folder kept at the last page hide could not be applied: " + String(e.message || e));
                return;
            }
            report(1, "");
        });
    } catch (e) {
        report(0, String(e.message || e));
    }
});

// The folder's files, copied now, replace the store's whole content in one transaction;
// the entries have the shape the file system's own store reads back in at the next start.
EM_JS(void, js_store_commit, (const char* folder, const char* keptKey, int strict, FinishedFn fn,
                              BrowserFileStore* self), {
    var root = UTF8ToString(folder);
    var key = UTF8ToString(keptKey);
    var report = function(ok, message) {
        var top = stackSave();
        wasmTable.get(fn)(self, ok, allocateUTF8OnStack(message || ""));
        stackRestore(top);
    };
    var store = Module.buzzStore;
    var entries;
    try {
        entries = store.entries(root);
    } catch (e) {
        report(0, String(e.message || e));
        return;
    }
    // A kept folder older than this copy goes once the copy is in the store.
    var keptBefore = store.keptSerial;
    IDBFS.getDB(root, function(error, db) {
        if (error) {
            report(0, String(error.message || error));
            return;
        }
        var done = false;
        var finish = function(ok, message) {
            // The first outcome wins: after an exception below, the transaction may still complete
            // or abort, and a second report could reach a later call's callback.
            if (done) return;
            done = true;
            // If Keep ran while this commit was under way, keptSerial has moved from, say, A to B,
            // and the newer entry B must stay.
            if (ok && keptBefore !== null && store.keptSerial === keptBefore) {
                try { localStorage.removeItem(key); } catch (e) {}
                store.keptSerial = null;
            }
            report(ok, message);
        };
        try {
            var transaction = strict ? db.transaction([IDBFS.DB_STORE_NAME], "readwrite", { durability: "strict" })
                                     : db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
            // Success is reported on the transaction's completion, as a single put can succeed and
            // still be rolled back.
            transaction.oncomplete = function() { finish(1, ""); };
            transaction.onabort = function() {
                var why = transaction.error;
                finish(0, why ? String(why.name + ": " + why.message) : "the transaction was aborted");
            };
            var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
            var keys = files.getAllKeys();
            keys.onsuccess = function() {
                keys.result.forEach(function(at) {
                    // With a and b in the store and b and c in the folder, a is deleted here, then
                    // b and c are written below.
                    if (!Object.prototype.hasOwnProperty.call(entries, at)) files.delete(at);
                });
                Object.keys(entries).forEach(function(at) { files.put(entries[at], at); });
            };
        } catch (e) {
            finish(0, String(e.message || e));
        }
    });
});

// One local-storage entry holds the whole folder, so it is all there or not at all.
EM_JS(int, js_store_keep, (const char* folder, const char* keptKey), {
    var root = UTF8ToString(folder);
    var store = Module.buzzStore;
    try {
        var entries = store.entries(root);
        var files = {};
        Object.keys(entries).forEach(function(at) {
            // The extra 1 drops the slash: under a root of /save, /save/x/y is kept as x/y.
            // Directories are left out, and reading in recreates those that hold files.
            if (entries[at].contents) files[at.substring(root.length + 1)] = store.toText(entries[at].contents);
        });
        // The random part keeps two serials of the same millisecond apart.
        var serial = Date.now() + "-" + Math.random().toString(36).slice(2);
        localStorage.setItem(UTF8ToString(keptKey), JSON.stringify({ serial: serial, files: files }));
        // Set only after setItem has succeeded; when that throws, for example over the quota, the
        // previous entry and its serial still match.
        store.keptSerial = serial;
        return 1;
    } catch (e) {
        console.warn("Save store: could not keep the folder in local storage (" + (e && e.name ? e.name : e) + ")");
        return 0;
    }
});
// clang-format on

} // namespace

void BrowserFileStore::Open(const std::string& folder, Done done) {
    folder_ = folder;
    done_ = std::move(done);
    js_store_helpers();
    js_store_open(folder.c_str(), keptKey_.c_str(), &BrowserFileStore::Finished, this);
}

void BrowserFileStore::Commit(bool strict, Done done) {
    // Open and Commit share this one callback, so the caller must wait for one to report before
    // starting the next. It is set before the call because a failure to copy the folder reports
    // before Commit returns.
    done_ = std::move(done);
    js_store_commit(folder_.c_str(), keptKey_.c_str(), strict ? 1 : 0, &BrowserFileStore::Finished, this);
}

// Leaves done_ alone, so it can run while a commit is under way.
bool BrowserFileStore::Keep() {
    return js_store_keep(folder_.c_str(), keptKey_.c_str()) != 0;
}

void BrowserFileStore::Finished(BrowserFileStore* self, int ok, const char* error) {
    // The callback is taken out and the member cleared before it runs, so it may itself start the
    // next Commit without its new callback being wiped.
    Done done = std::move(self->done_);
    self->done_ = nullptr;
    if (done) done(ok != 0, error ? std::string(error) : std::string());
}

} // namespace buzz
