/*
 * Setters compare with the stored state first, so repeating a call leaves the change count alone.
 * A trigger is pending while its name is in the set, so setting it twice before it is consumed
 * still fires once.
 */
#include "platform/Animator.h"

namespace buzz {

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        // A first set counts as a change even for false, which GetBool already returned.
        bools_.emplace(std::string(name), value);
        ++changes_;
    } else if (it->second != value) {
        it->second = value;
        ++changes_;
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    if (triggers_.emplace(std::string(name)).second) ++changes_;
}

void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) return;
    triggers_.erase(it);
    ++changes_;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) return false;
    triggers_.erase(it);
    return true;
}

} // namespace buzz
