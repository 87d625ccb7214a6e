// Placement of a scene object: local position, rotation and scale under an optional
// parent, with world-space reads and writes. Forward is local +Z, up is +Y. World reads
// are kept until this transform or one above it changes, so a still object costs its
// readers nothing; a kept value is the very one a fresh read would give.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace buzz {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    /// Rotation as Euler angles in degrees (x, y, z), and back.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    /// Turns so that Forward points at `target`; nothing when the target is here.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    /// Moves towards `target` by at most `maxDistance` world units.
    void MoveTowards(const glm::vec3& target, float maxDistance);
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

    Transform* Parent() const { return parent_; }
    /// Re-parents; keeps the world placement when `keepWorld`, else keeps the local one.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    size_t ChildCount() const { return children_.size(); }
    int SiblingIndex() const;
    SceneObject& Object() const { return owner_; }

  private:
    enum Kept : std::uint8_t {
        KeptNone = 0,
        KeptPosition = 1 << 0,
        KeptRotation = 1 << 1,
        KeptMatrix = 1 << 2,
        KeptAll = KeptPosition | KeptRotation | KeptMatrix
    };
    /// Forgets the `own` kept values here and every kept value below.
    void Moved(std::uint8_t own);
    /// Marks the chain above as holding kept values below it.
    void Keep(Kept what) const;
    /// A point in the parent's space taken into this transform's own.
    glm::vec3 IntoLocal(const glm::vec3& inParent) const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    /// No turn and no scale: a plain group, through which a point is only shifted.
    bool plainShift_ = true;
    mutable std::uint8_t kept_ = KeptNone;
    /// Some transform below may keep values (true on every transform above one that does).
    mutable bool keptBelow_ = false;
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 toWorld_{1.0f};
};

} // namespace buzz
