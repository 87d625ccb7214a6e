// Named flags and triggers that the renderer turns into motion (pulse, shake, scale).
// A plain store: the game sets values, the renderer reads them and consumes triggers; the
// change count lets the renderer notice that something moved since it last looked.
#pragma once
#include "platform/AnimatorFlags.h"
#include "platform/Component.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace buzz {

class Animator : public Component {
  public:
    void SetBool(std::string_view name, bool value);
    /// False for a flag never set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// Renderer side: true once per SetTrigger, and clears it.
    bool ConsumeTrigger(std::string_view name);
    /// Grows by one with every change of a flag or trigger.
    uint64_t ChangeCount() const { return changes_; }
    const std::map<std::string, bool, std::less<>>& Bools() const { return bools_; }
    /// Triggers set and not yet consumed.
    const std::set<std::string, std::less<>>& Triggers() const { return triggers_; }

  private:
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    uint64_t changes_ = 0;
};

} // namespace buzz
