#include "platform/Transform.h"

#include "platform/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace buzz {

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

// Placement is composed from position, rotation and scale up the parent chain rather
// than from matrices: the frame asks for world positions of hundreds of objects.
glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    localPosition = parent_ ? parent_->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    glm::quat rotation = localRotation;
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t->localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rotation = t->localRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    localRotation = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale : localScale;
}

namespace {
// Most parents are plain groups (no turn, no scale): for them a shift is enough.
bool IsPlainShift(const Transform& t) {
    return t.localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && t.localScale == glm::vec3(1.0f);
}
} // namespace

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 point = local;
    for (const Transform* t = this; t; t = t->parent_) {
        if (IsPlainShift(*t))
            point += t->localPosition;
        else
            point = t->localPosition + t->localRotation * (t->localScale * point);
    }
    return point;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (IsPlainShift(*this)) return inParent - localPosition;
    const glm::vec3 safeScale =
        glm::vec3(localScale.x == 0.0f ? 1e-6f : localScale.x, localScale.y == 0.0f ? 1e-6f : localScale.y,
                  localScale.z == 0.0f ? 1e-6f : localScale.z);
    return (glm::inverse(localRotation) * (inParent - localPosition)) / safeScale;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    glm::vec3 safeUp = std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f ? glm::vec3(0, 0, 1) : up;
    SetRotation(glm::quatLookAtLH(direction, safeUp));
}

glm::vec3 Transform::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDistance || distance < 1e-9f) return target;
    return current + delta / distance * maxDistance;
}

void Transform::MoveTowards(const glm::vec3& target, float maxDistance) {
    SetPosition(MoveTowards(Position(), target, maxDistance));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    owner_.ParentChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

} // namespace buzz
