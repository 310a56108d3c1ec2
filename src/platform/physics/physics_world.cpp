// PhysicsWorld: the world's lifetime, stepping and bodies.

#include "platform/physics/physics_world.h"

#include <cmath>

#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {
namespace {

// Before the program starts, so before any Bullet object exists in a program with a world.
[[maybe_unused]] const bool kBulletMemoryRecycled = [] {
  UseRecycledMemoryForBullet();
  return true;
}();

constexpr std::size_t kSweepHitsReserved = 64;

// The game's drag is a per-second rate; Bullet's damping is the fraction of velocity lost per
// second. exp(-drag) is the share a per-second rate keeps.
float DampingFromDrag(float drag) {
  return 1.0f - std::exp(-std::max(drag, 0.0f));
}

}  // namespace

PhysicsWorld::Impl::Impl() {
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Static geometry is re-bounded when it is moved, not every step.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(bullet::ToBt(kDefaultGravity));
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
  // A blade swept through a crowd meets many at once; the busiest step should not be the one
  // that grows the list.
  sweepHits.reserve(kSweepHitsReserved);
}

PhysicsWorld::Impl::~Impl() {
  joints.ForEach(
      [&](JointId, JointSlot& joint) { world.removeConstraint(joint.constraint.get()); });
  colliders.ForEach([&](ColliderId, ColliderSlot& collider) { RemoveColliderObject(collider); });
  bodies.ForEach([&](BodyId, BodySlot& body) { world.removeRigidBody(body.rigidBody.get()); });
}

PairFilterInfo PhysicsWorld::Impl::FilterInfo(const btCollisionObject& object) const {
  const auto index = static_cast<std::uint32_t>(object.getUserIndex());
  if (static_cast<ObjectKind>(object.getUserIndex2()) == ObjectKind::Body) {
    const BodySlot* body = bodies.AtIndex(index);
    return body ? body->filter : PairFilterInfo{};
  }
  const ColliderSlot* collider = colliders.AtIndex(index);
  if (!collider) return {};
  const ColliderDesc& desc = collider->desc;
  return {!desc.body, desc.body ? std::int64_t{desc.body.index} : -1, desc.group, desc.mask,
          desc.enabled};
}

ColliderId PhysicsWorld::Impl::ResolveCollider(const btCollisionObject& object,
                                               int childIndex) const {
  const auto index = static_cast<std::uint32_t>(object.getUserIndex());
  if (static_cast<ObjectKind>(object.getUserIndex2()) == ObjectKind::Collider) {
    return colliders.HandleAt(index);
  }
  const BodySlot* body = bodies.AtIndex(index);
  if (!body || body->solidChildren.empty()) return {};
  if (!body->compound) return body->solidChildren.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(body->solidChildren.size())) return {};
  return body->solidChildren[static_cast<std::size_t>(childIndex)];
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  impl_->world.setGravity(bullet::ToBt(gravity));
  impl_->bodies.ForEach([&](BodyId, BodySlot& body) { impl_->ApplyGravity(body); });
}

glm::vec3 PhysicsWorld::gravity() const {
  return bullet::ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::Step(float dt) {
  impl_->BeforeStep();
  // maxSubSteps 0: exactly one step of dt, no interpolation.
  impl_->world.stepSimulation(dt, 0, dt);
  impl_->SweepContinuousMovers();
  impl_->CollectContacts();
}

std::span<const ContactEvent> PhysicsWorld::Contacts() const {
  return impl_->contacts;
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  BodySlot slot;
  slot.desc = desc;
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &impl_->emptyShape);
  info.m_startWorldTransform = bullet::ToBt(desc.pose);
  slot.rigidBody = std::make_unique<btRigidBody>(info);
  const BodyId id = impl_->bodies.Add(std::move(slot));

  BodySlot& body = impl_->bodies[id];
  body.filter.ownerBody = id.index;
  body.rigidBody->setUserIndex(static_cast<int>(id.index));
  body.rigidBody->setUserIndex2(static_cast<int>(ObjectKind::Body));
  SetDrag(id, desc.drag, desc.angularDrag);
  impl_->RebuildBodyShape(id);
  impl_->world.addRigidBody(body.rigidBody.get());
  return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  if (!Exists(id)) return;
  // Each destruction takes itself off the body's list, first to last.
  const BodySlot& body = impl_->bodies[id];
  while (!body.joints.empty()) DestroyJoint(body.joints.front());
  while (!body.colliders.empty()) DestroyCollider(body.colliders.front());
  impl_->world.removeRigidBody(impl_->bodies[id].rigidBody.get());
  impl_->bodies.Remove(id);
}

bool PhysicsWorld::Exists(BodyId id) const {
  return impl_->bodies.Contains(id);
}

namespace {
// World units in one step; the fastest real motion (a thrown tip, an arrow) stays well below.
constexpr float kPlacementJump = 3.0f;
}  // namespace

void PhysicsWorld::MoveBody(BodyId id, const Pose& pose) {
  BodySlot& body = impl_->bodies[id];
  btRigidBody& rigidBody = *body.rigidBody;
  const btVector3 from = rigidBody.getWorldTransform().getOrigin();
  rigidBody.setWorldTransform(bullet::ToBt(pose));
  // A kinematic body keeps its last step's pose as the start of this motion, so Bullet derives
  // the velocity that contacts see; a dynamic body is simply placed. So is a body that has not
  // stepped yet (a spawn moved to its spot), and a kinematic jump longer than any motion in the
  // game: taken as motion either would hand joints and contacts a velocity of hundreds of
  // units a second. Continuous movers (tips, arrows) keep their long moves once they have
  // stepped: those are swept for hits.
  const float jump = (rigidBody.getWorldTransform().getOrigin() - from).length();
  const bool placed = !body.stepped || (!body.desc.continuous && jump > kPlacementJump);
  if (!body.desc.kinematic || placed) {
    rigidBody.setInterpolationWorldTransform(rigidBody.getWorldTransform());
    rigidBody.activate(true);
  }
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
  return bullet::ToPose(impl_->bodies[id].rigidBody->getWorldTransform());
}

bool PhysicsWorld::IsAwake(BodyId id) const {
  return impl_->bodies[id].rigidBody->isActive();
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  BodySlot& body = impl_->bodies[id];
  if (body.desc.kinematic == kinematic) return;
  body.desc.kinematic = kinematic;
  // Either way the body starts from rest: a freed body falls from where it was driven to, and a
  // captured one moves only as it is told.
  body.rigidBody->setLinearVelocity(btVector3(0, 0, 0));
  body.rigidBody->setAngularVelocity(btVector3(0, 0, 0));
  body.rigidBody->setInterpolationWorldTransform(body.rigidBody->getWorldTransform());
  impl_->ApplyMassAndMotion(body);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
  return impl_->bodies[id].desc.kinematic;
}

void PhysicsWorld::SetGravityEnabled(BodyId id, bool enabled) {
  BodySlot& body = impl_->bodies[id];
  body.desc.useGravity = enabled;
  impl_->ApplyGravity(body);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  BodySlot& body = impl_->bodies[id];
  body.desc.mass = mass;
  impl_->ApplyMassAndMotion(body);
}

void PhysicsWorld::SetDrag(BodyId id, float drag, float angularDrag) {
  BodySlot& body = impl_->bodies[id];
  body.desc.drag = drag;
  body.desc.angularDrag = angularDrag;
  body.rigidBody->setDamping(DampingFromDrag(drag), DampingFromDrag(angularDrag));
}

void PhysicsWorld::SetMaxAngularVelocity(BodyId id, float radiansPerSecond) {
  impl_->bodies[id].desc.maxAngularVelocity = radiansPerSecond;
}

void PhysicsWorld::SetFreeze(BodyId id, glm::bvec3 position, glm::bvec3 rotation) {
  BodySlot& body = impl_->bodies[id];
  body.desc.freezePosition = position;
  body.desc.freezeRotation = rotation;
  impl_->ApplyMassAndMotion(body);
}

void PhysicsWorld::SetContinuous(BodyId id, bool continuous) {
  BodySlot& body = impl_->bodies[id];
  body.desc.continuous = continuous;
  impl_->ApplyMassAndMotion(body);  // a swept kinematic mover pushes nothing
  impl_->ApplyContinuous(body);
}

glm::vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
  return bullet::ToGlm(impl_->bodies[id].rigidBody->getLinearVelocity());
}

void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec3 velocity) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.setLinearVelocity(bullet::ToBt(velocity));
  rigidBody.activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  return bullet::ToGlm(impl_->bodies[id].rigidBody->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 velocity) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.setAngularVelocity(bullet::ToBt(velocity));
  rigidBody.activate(true);
}

void PhysicsWorld::ApplyImpulse(BodyId id, glm::vec3 impulse) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.applyCentralImpulse(bullet::ToBt(impulse));
  rigidBody.activate(true);
}

void PhysicsWorld::ApplyAngularImpulse(BodyId id, glm::vec3 impulse) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.applyTorqueImpulse(bullet::ToBt(impulse));
  rigidBody.activate(true);
}

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.applyCentralForce(bullet::ToBt(force));
  rigidBody.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque) {
  btRigidBody& rigidBody = *impl_->bodies[id].rigidBody;
  rigidBody.applyTorque(bullet::ToBt(torque));
  rigidBody.activate(true);
}

}  // namespace engine
