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

EM_JS(void, js_store_flush, (FinishedFn fn, BrowserFileStore* self), {
    var report = function(ok, message) {
        var top = stackSave();
        wasmTable.get(fn)(self, ok, allocateUTF8OnStack(message || ""));
        stackRestore(top);
    };
    try {
        FS.syncfs(false, function(error) { report(error ? 0 : 1, error ? String(error.message || error) : ""); });
    } catch (e) {
        report(0, String(e.message || e));
    }
});
// clang-format on

} // namespace

void BrowserFileStore::Open(const std::string& folder, Done done) {
    done_ = std::move(done);
    js_store_open(folder.c_str(), &BrowserFileStore::Finished, this);
}

void BrowserFileStore::Flush(Done done) {
    done_ = std::move(done);
    js_store_flush(&BrowserFileStore::Finished, this);
}

void BrowserFileStore::Finished(BrowserFileStore* self, int ok, const char* error) {
    Done done = std::move(self->done_);
    self->done_ = nullptr;
    if (done) done(ok != 0, error ? std::string(error) : std::string());
}

} // namespace buzz
