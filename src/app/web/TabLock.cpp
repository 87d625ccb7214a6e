/*
 * Claim stores the callback and starts the browser's negotiation, whose single answer returns
 * through Answered. The object's raw pointer travels through JavaScript, so it must stay alive and
 * in place until then.
 */
#include "TabLock.h"

#include <emscripten.h>

namespace buzz {

namespace {

using AnsweredFn = void (*)(TabLock*, int);

// clang-format off
EM_JS(void, js_claim_tab, (AnsweredFn fn, TabLock* self), {
    var name = "buzzwork-game";
    var answered = false;
    var answer = function(held) {
        // Several paths can answer, such as a timeout and a message; only the first one counts.
        if (answered) return;
        answered = true;
        wasmTable.get(fn)(self, held ? 1 : 0);
    };
    // How long a new page waits for the page it replaces to let go.
    var patience = 1500;
    var hold = function(lock) {
        if (!lock) return undefined;
        answer(true);
        // The browser holds the lock until this promise settles, which it never does, so the lock
        // lasts as long as the page.
        return new Promise(function() {});
    };
    if (navigator.locks && navigator.locks.request) {
        navigator.locks.request(name, { ifAvailable: true }, function(lock) {
            if (lock) return hold(lock);
            var giveUp = new AbortController();
            setTimeout(function() { giveUp.abort(); }, patience);
            // This second request queues behind the holder; the abort after 1500 ms rejects it and
            // answers false. Once granted, the abort has no effect.
            navigator.locks.request(name, { signal: giveUp.signal }, hold).catch(function() { answer(false); });
            return undefined;
        }).catch(function() { answer(false); });
        return;
    }
    if (typeof BroadcastChannel === "function") {
        var channel = new BroadcastChannel(name);
        var held = false;
        channel.onmessage = function(event) {
            if (event.data === "anyone?" && held) channel.postMessage("playing");
            if (event.data === "playing" && !held) answer(false);
        };
        channel.postMessage("anyone?");
        setTimeout(function() {
            if (answered) return;
            held = true;
            answer(true);
        }, patience);
        return;
    }
    answer(true);
});
// clang-format on

} // namespace

void TabLock::Claim(Done done) {
    // Stored first, because without either browser API the answer arrives inside the call below.
    done_ = std::move(done);
    js_claim_tab(&TabLock::Answered, this);
}

void TabLock::Answered(TabLock* self, int held) {
    Done done = std::move(self->done_);
    self->done_ = nullptr;
    if (done) done(held != 0);
}

} // namespace buzz
