// Placement of a scene object: local position, rotation and scale under an optional
// parent, with world-space reads and writes. Forward is local +Z, up is +Y.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace buzz {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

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
    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace buzz
