/*
 * A small state machine around one flush: Request starts it or marks another as pending, Finished
 * records the outcome and starts the pending one, and Tick retries after a failure.
 */
#include "SaveSync.h"

#include "platform/Log.h"

#include <string>

namespace buzz {

void SaveSync::Request() {
    if (inFlight_) {
        pending_ = true;
        return;
    }
    Start();
}

void SaveSync::Finished(bool ok, std::string_view error, double now) {
    if (!inFlight_) {
        Log::Warning("Save store: a flush ended that was never started");
        return;
    }
    inFlight_ = false;
    if (ok) {
        problem_.reset();
    } else {
        ++failed_;
        failedAt_ = now;
        problem_ = error.empty() ? std::string("the browser's storage refused it") : std::string(error);
        Log::Warning("Save store: could not write the save to the browser's store (" + std::string(error) +
                     "); the last good save stays there");
    }
    if (pending_) {
        pending_ = false;
        Start();
    }
}

void SaveSync::Tick(double now) {
    if (problem_ && !inFlight_ && now - failedAt_ >= RetrySeconds) Start();
}

void SaveSync::Start() {
    // Set before the callback runs, so that a Finished called from inside it is accepted rather
    // than reported as never started.
    inFlight_ = true;
    if (start_) start_();
}

} // namespace buzz
