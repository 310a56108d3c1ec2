/*
 * Keeps local placement as the source of truth and derives world placement from it on demand.
 * Setters write local values and mark the subtree dirty; reading a world value recomputes it
 * through the chain of parents and caches it. World setters convert their argument into the
 * parent's space and then go through the local setters. The matrix and the rotation have separate
 * dirty flags, so one can be current while the other is not.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

float SnapDegrees(float degrees) {
  const float whole = std::round(degrees);
  if (std::abs(degrees - whole) < 1e-3f) degrees = whole;
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  if (degrees >= 360.0f) degrees -= 360.0f;
  return degrees == 0.0f ? 0.0f : degrees;  // no negative zero
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  const glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  const glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  const glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts on a vector first, which gives the order z, x, y.
  return y * x * z;
}

glm::vec3 QuatToEuler(glm::quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm is column-major: m[column][row]. For R = Ry Rx Rz: R(1,2) = -sin x,
  // R(1,0) = cos x sin z, R(1,1) = cos x cos z, R(0,2) = sin y cos x, R(2,2) = cos y cos x.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y;
  float z;
  if (std::abs(sinX) < 0.99999f) {
    z = std::atan2(m[0][1], m[1][1]);
    y = std::atan2(m[2][0], m[2][2]);
  } else {  // looking straight up or down: roll folds into yaw
    z = 0.0f;
    // Here cos x is near zero, so the terms used above are too small to give angles. With roll
    // fixed at 0 the right axis alone yields the yaw: Euler (90, 30, 10) reads back as about (90,
    // 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {SnapDegrees(glm::degrees(x)), SnapDegrees(glm::degrees(y)), SnapDegrees(glm::degrees(z))};
}

// Builds three perpendicular unit axes and converts them to a quaternion. A direction too short to
// normalise gives the identity.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
  const float length = glm::length(direction);
  if (length <= 1e-5f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 forward = direction / length;
  glm::vec3 right = glm::cross(up, forward);
  if (glm::length(right) <= 1e-5f) {
    // Up is parallel to the direction: pick any perpendicular.
    right =
        glm::cross(std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), forward);
  }
  right = glm::normalize(right);
  // Already of unit length, since forward and right are perpendicular unit vectors.
  const glm::vec3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

template <class Value>
bool Transform::Keeps(const Value& current, const Value& wanted) const {
  // Bit for bit (a zero's sign included): the world placement worked out again would be the
  // same, so the subtree's cached placements stay. An orphan's kept matrix must go, as ever.
  return !staleWorld_ && std::memcmp(&current, &wanted, sizeof(Value)) == 0;
}

void Transform::SetLocalPosition(glm::vec3 position) {
  if (Keeps(localPosition_, position)) return;
  localPosition_ = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  // Normalised before the comparison, because the stored rotation is normalised too; comparing the
  // raw argument could miss an unchanged rotation.
  const glm::quat normalized = glm::normalize(rotation);
  if (Keeps(localRotation_, normalized)) return;
  localRotation_ = normalized;
  MarkWorldDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (Keeps(localScale_, scale)) return;
  localScale_ = scale;
  MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    // Scale acts first, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorld()[3]);
}

// Multiplies rotations up the chain instead of taking them from the matrix, where scale would be
// mixed in.
glm::quat Transform::rotation() const {
  if (rotationDirty_) {
    rotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
  }
  return rotation_;
}

// A product per axis that ignores rotations between the levels: a parent of (2, 1, 1) over a child
// of (1, 3, 1) gives (2, 3, 1).
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Solves parent * local = rotation for local.
void Transform::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
  SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

// Multiplying on the right makes the turn act about the object's own axes; on the left it would
// act about the parent's.
void Transform::Rotate(glm::vec3 eulerDegrees) {
  SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
}

void Transform::LookAlong(glm::vec3 direction, glm::vec3 up) {
  // Without this return LookRotation would supply the identity and reset the rotation.
  if (glm::length(direction) <= 1e-5f) return;
  SetRotation(LookRotation(direction, up));
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Moves this transform to the end of the new parent's children; nullptr makes it a root. The new
// parent must not be this transform or one of its descendants, since walks up the parent chain
// would then never end.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Read before detaching, while the old parent still determines them. These reads also clear both
  // dirty flags, so MarkWorldDirty below does not stop early and reaches the children.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  DetachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->gameObject().scene().NoteHierarchyChanged();
  }
  gameObject_->scene().NoteHierarchyChanged();
  if (worldPositionStays) {
    // Fields are written directly, so the subtree is marked once at the end, not once per setter.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
    // Undoes lossyScale per axis: a world scale of 6 under a parent scale of 2 becomes 3.
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
  }
  MarkWorldDirty();
  gameObject_->OnParentChanged();
}

// Only unlinks: the cached world placement is left as it was, so the caller has to mark it.
void Transform::DetachFromParent() {
  if (!parent_) return;
  parent_->gameObject().scene().NoteHierarchyChanged();
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::MarkWorldDirty() {
  // Both flags are needed to stop here: reading only position() clears worldDirty_ but leaves
  // rotationDirty_ set, and the matrices below may then be current.
  if (worldDirty_ && rotationDirty_) return;  // the subtree is dirty already
  worldDirty_ = true;
  staleWorld_ = false;
  rotationDirty_ = true;
  for (Transform* child : children_) child->MarkWorldDirty();
}

// Leaves the cached matrix and its flag alone, and visits the whole subtree without an early stop.
void Transform::MarkRotationDirty() {
  rotationDirty_ = true;
  for (Transform* child : children_) child->MarkRotationDirty();
}

}  // namespace engine
