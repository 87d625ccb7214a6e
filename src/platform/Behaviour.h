// A component with game logic: the hooks of Component plus timed sequences and delayed
// or repeating calls, all of which end when the object is deactivated or removed.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace buzz {

class Behaviour : public Component {
  public:
    Behaviour() : Component(true) {}

    /// Runs the first step now. On an inactive object: a warning, and nothing runs.
    /// Returns an id for StopSequence (0 when nothing is left to run).
    uint64_t StartSequence(Sequence sequence, std::string_view name = {});
    /// Stops this behaviour's sequences of that name only.
    void StopSequence(std::string_view name);
    void StopSequence(uint64_t id);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

    void CallLater(std::string_view name, double seconds, std::function<void()> call);
    void CallRepeating(std::string_view name, double first, double interval, std::function<void()> call);
    /// Cancels the delayed calls of that name (all of them when empty).
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;
};

} // namespace buzz
