/*
 * Rebuilds vectors, quaternions and poses component by component, the pose versions resting on the
 * other two.
 */
#pragma once
// Conversions between our GLM types and Bullet's. Internal to src/platform/physics.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace engine::bullet {

inline btVector3 ToBt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
// Bullet's constructor takes w last, while ToGlm passes it first; swapping the orders would
// silently give a different rotation.
inline btQuaternion ToBt(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const Pose& pose) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}

inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline Pose ToPose(const btTransform& t) {
  return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
}

}  // namespace engine::bullet
