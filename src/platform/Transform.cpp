#include "platform/Transform.h"

#include "platform/LayoutVersion.h"
#include "platform/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace buzz {

namespace {
constexpr glm::quat NoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// Equal to the bit: a value written again changes nothing, while a -0 for a 0 may.
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

// A transform's own world position depends on its local position and the chain above,
// its world rotation on its local rotation and the chain above; the matrix on all three.
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    Moved(KeptPosition | KeptMatrix);
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (SameBits(rotation, localRotation_)) return;
    localRotation_ = rotation;
    plainShift_ = localRotation_ == NoTurn && localScale_ == glm::vec3(1.0f);
    Moved(KeptRotation | KeptMatrix);
}

// An interface control's scale is part of its layout.
void Transform::SetLocalScale(const glm::vec3& scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    plainShift_ = localRotation_ == NoTurn && localScale_ == glm::vec3(1.0f);
    Moved(KeptMatrix);
    if (owner_.Get<UiRect>()) LayoutVersion::Changed();
}

void Transform::Moved(std::uint8_t own) {
    kept_ &= static_cast<std::uint8_t>(~own);
    if (!keptBelow_) return;
    keptBelow_ = false;
    for (Transform* child : children_)
        child->Moved(KeptAll);
}

void Transform::Keep(Kept what) const {
    kept_ |= what;
    for (const Transform* t = parent_; t && !t->keptBelow_; t = t->parent_)
        t->keptBelow_ = true;
}

glm::mat4 Transform::LocalToWorld() const {
    if (kept_ & KeptMatrix) return toWorld_;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    toWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    Keep(KeptMatrix);
    return toWorld_;
}

// Placement is composed from position, rotation and scale up the parent chain rather
// than from matrices: the frame asks for world positions of hundreds of objects.
glm::vec3 Transform::Position() const {
    if (kept_ & KeptPosition) return position_;
    position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    Keep(KeptPosition);
    return position_;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    if (kept_ & KeptRotation) return rotation_;
    glm::quat rotation = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t->localRotation_ != NoTurn) rotation = t->localRotation_ * rotation;
    rotation_ = rotation;
    Keep(KeptRotation);
    return rotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 point = local;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->plainShift_)
            point += t->localPosition_;
        else
            point = t->localPosition_ + t->localRotation_ * (t->localScale_ * point);
    }
    return point;
}

glm::vec3 Transform::IntoLocal(const glm::vec3& inParent) const {
    if (plainShift_) return inParent - localPosition_;
    const glm::vec3 safeScale = glm::vec3(localScale_.x == 0.0f ? 1e-6f : localScale_.x,
                                          localScale_.y == 0.0f ? 1e-6f : localScale_.y,
                                          localScale_.z == 0.0f ? 1e-6f : localScale_.z);
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / safeScale;
}

// From the root down, each transform taking the point into its own space: a walk up that
// notes the chain, then one down it, where a call for each parent returned the point.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    std::array<const Transform*, 16> chain;
    std::size_t depth = 0;
    const Transform* above = this;
    for (; above && depth < chain.size(); above = above->parent_)
        chain[depth++] = above;
    // A chain deeper than the notes: the part above them is taken first the same way.
    glm::vec3 point = above ? above->InverseTransformPoint(world) : world;
    while (depth > 0)
        point = chain[--depth]->IntoLocal(point);
    return point;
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
    Moved(KeptAll);
    // The frames below an interface object (or a group that holds some) are worked out through it.
    if (owner_.Get<UiRect>() || owner_.Get<Canvas>() || !children_.empty()) LayoutVersion::Changed();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    owner_.ParentChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

} // namespace buzz
