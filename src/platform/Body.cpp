/*
 * Registers a body with its world's physics system on creation.
 */
#include "platform/Body.h"

#include "platform/PhysicsSystem.h"

namespace buzz {

void Body::OnCreate() {
    GetWorld().System<PhysicsSystem>().Add(*this);
}

} // namespace buzz
