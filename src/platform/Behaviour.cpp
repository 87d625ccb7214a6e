/*
 * Hands a component's timing requests to its world's scheduler, naming the component as their
 * owner. Requests that start something are dropped with a logged warning while the component is
 * not live; stopping, cancelling and asking are passed on in either state. No timing state is kept
 * here.
 */
#include "platform/Behaviour.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace buzz {

namespace {
bool CanSchedule(const Behaviour& behaviour, std::string_view what) {
    if (behaviour.IsLive()) return true;
    Log::Warning(std::string(what) + " cannot start on the inactive object \"" + behaviour.Object().name +
                 "\"");
    return false;
}
} // namespace

uint64_t Behaviour::StartSequence(Sequence sequence, std::string_view name) {
    // StopSequence ignores an id of 0, so a caller can keep this result and pass it on without a
    // check.
    if (!CanSchedule(*this, "A timed sequence")) return 0;
    return GetWorld().GetScheduler().StartSequence(this, std::move(sequence), name);
}

void Behaviour::StopSequence(std::string_view name) {
    // StopAllSequences passes an empty name to mean all of them, so without this check an unset
    // name would stop every sequence of this behaviour.
    if (!name.empty()) GetWorld().GetScheduler().StopSequences(this, name);
}

void Behaviour::StopSequence(uint64_t id) {
    if (id != 0) GetWorld().GetScheduler().Stop(id);
}

void Behaviour::StopAllSequences() {
    GetWorld().GetScheduler().StopSequences(this, {});
}

bool Behaviour::IsSequenceRunning(std::string_view name) const {
    return GetWorld().GetScheduler().IsSequenceRunning(this, name);
}

void Behaviour::CallLater(std::string_view name, double seconds, std::function<void()> call) {
    if (!CanSchedule(*this, "A delayed call")) return;
    GetWorld().GetScheduler().CallLater(this, name, seconds, std::move(call));
}

void Behaviour::CallRepeating(std::string_view name, double first, double interval,
                              std::function<void()> call) {
    if (!CanSchedule(*this, "A repeating call")) return;
    GetWorld().GetScheduler().CallRepeating(this, name, first, interval, std::move(call));
}

void Behaviour::CancelCalls(std::string_view name) {
    // An empty name is passed on here, unlike in StopSequence, because it is the default and
    // cancels all calls.
    GetWorld().GetScheduler().CancelCalls(this, name);
}

bool Behaviour::IsCallPending(std::string_view name) const {
    return GetWorld().GetScheduler().IsCallPending(this, name);
}

} // namespace buzz
