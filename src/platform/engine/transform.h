#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/object.h"

namespace engine {

class GameObject;

// Placement of a scene object: local position, rotation and scale under its parent.
// Conventions: y up, x right, +z away from the camera; Euler angles in degrees, applied z, then
// x, then y (R = Ry * Rx * Rz), read back in [0, 360).
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }

  // Local placement.
  [[nodiscard]] glm::vec3 localPosition() const { return localPosition_; }
  [[nodiscard]] glm::quat localRotation() const { return localRotation_; }
  [[nodiscard]] glm::vec3 localScale() const { return localScale_; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalScale(float uniform) { SetLocalScale(glm::vec3(uniform)); }
  [[nodiscard]] glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  // World placement.
  [[nodiscard]] glm::vec3 position() const;
  [[nodiscard]] glm::quat rotation() const;
  [[nodiscard]] glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
  [[nodiscard]] glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  [[nodiscard]] const glm::mat4& localToWorld() const;
  [[nodiscard]] glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // Own axes in world space.
  [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  // Rotates by Euler degrees in the object's own frame.
  void Rotate(glm::vec3 eulerDegrees);
  // Turns forward along `direction` with `up` as the up hint; a zero direction keeps the
  // rotation.
  void LookAlong(glm::vec3 direction, glm::vec3 up = {0, 1, 0});

  // Hierarchy.
  [[nodiscard]] Transform* parent() const { return parent_; }
  [[nodiscard]] Transform& root();
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform& child(int index) const { return *children_[index]; }
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
  [[nodiscard]] int siblingIndex() const;
  // Keeps the world placement when `worldPositionStays`, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);

 private:
  friend class GameObject;
  friend class Cloner;
  friend class Scene;
  void MarkWorldDirty();
  // An orphan keeps its stale world matrix but reads its rotation afresh, as it always has.
  void MarkRotationDirty();
  // True when setting `wanted` over `current` would change nothing that can be read.
  template <class Value>
  [[nodiscard]] bool Keeps(const Value& current, const Value& wanted) const;
  void DetachFromParent();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // World placement, computed on demand. A dirty transform's descendants are all dirty too,
  // since a clean one computed its parent first.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldDirty_ = true;
  mutable bool rotationDirty_ = true;
  bool staleWorld_ = false;  // an orphan's matrix, kept from the parent it lost
};

// Rotation from Euler degrees, applied z, then x, then y.
[[nodiscard]] glm::quat EulerToQuat(glm::vec3 degrees);
// Euler degrees in [0, 360) that EulerToQuat turns back into `rotation`. Values within a
// thousandth of a degree of a whole degree read back as that whole degree, so a half turn reads
// exactly 180.
[[nodiscard]] glm::vec3 QuatToEuler(glm::quat rotation);
// The rotation whose forward is `direction` and whose up is as close to `up` as possible.
[[nodiscard]] glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = {0, 1, 0});

}  // namespace engine
