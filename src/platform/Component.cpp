/*
 * Answers a component's questions through its owning object, which must be set for all but the
 * liveness test.
 */
#include "platform/Component.h"

#include "platform/SceneObject.h"

namespace buzz {

Transform& Component::GetTransform() const {
    return object_->transform;
}
World& Component::GetWorld() const {
    return object_->GetWorld();
}
bool Component::IsLive() const {
    return object_ && !object_->IsRemoved() && object_->ActiveInHierarchy();
}

} // namespace buzz
