// PhysicsWorld: colliders and joints.

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {
namespace {

// Erases every occurrence of the id and keeps the others in order; an id that is not in the list
// leaves it unchanged.
template <class Id>
void Erase(RecycledVector<Id>& ids, Id id) {
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

// Does nothing when the object is already in the world. The transform is set before the object is
// added, so the broadphase box Bullet makes for it starts in the right place.
void PhysicsWorld::Impl::AddColliderObject(ColliderSlot& collider) {
  if (collider.inWorld) return;
  btCollisionObject& object = *collider.object;
  if (collider.desc.body) {
    const btRigidBody& body = *bodies[collider.desc.body].rigidBody;
    // The pose is relative to the body, so the body's transform goes on the left: an unrotated
    // body at (10, 0, 0) with a pose at (0, 1, 0) puts the object at (10, 1, 0).
    object.setWorldTransform(body.getWorldTransform() * bullet::ToBt(collider.desc.pose));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    // Bullet skips a pair when both objects are asleep. Staying awake lets this object still be
    // tested against sleeping bodies.
    object.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    object.setWorldTransform(bullet::ToBt(collider.desc.pose));
    // Static geometry never starts work itself: only moving things test against it.
    object.forceActivationState(ISLAND_SLEEPING);
  }
  // Bullet's own group and mask bits are left wide open, so they reject no pair; filtering goes
  // through FilterInfo and ShouldPair instead.
  world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  collider.inWorld = true;
}

// A solid collider on a body has no object and never gets inWorld set, so this returns before
// touching the null pointer. Callers need not check first.
void PhysicsWorld::Impl::RemoveColliderObject(ColliderSlot& collider) {
  if (!collider.inWorld) return;
  world.removeCollisionObject(collider.object.get());
  collider.inWorld = false;
}

// A trigger, or a collider without a body, gets a Bullet object of its own. A solid collider on a
// body gets none: it becomes part of the body's shape through RebuildBodyShape, and later methods
// tell the two cases apart by whether `object` is null.
ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
  ColliderSlot slot;
  slot.desc = desc;
  slot.shape = MakeShape(desc.shape);
  const ColliderId id = impl_->colliders.Add(std::move(slot));
  // `slot` has been moved from and its shape pointer is null, so the work goes on with the stored
  // slot.
  ColliderSlot& collider = impl_->colliders[id];

  if (desc.trigger || !desc.body) {
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setCollisionShape(collider.shape.get());
    int flags =
        desc.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // The flags combine: a trigger on a body is kinematic without contact response, a trigger
    // without a body is static without contact response.
    if (desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    collider.object->setCollisionFlags(flags);
    collider.object->setUserIndex(static_cast<int>(id.index));
    collider.object->setUserIndex2(static_cast<int>(ObjectKind::Collider));
    if (desc.enabled) impl_->AddColliderObject(collider);
  }
  if (desc.body) {
    BodySlot& body = impl_->bodies[desc.body];
    // Both calls below are given only the body, so the new id has to be in its list first.
    body.colliders.push_back(id);
    if (desc.trigger) {
      impl_->ApplyMassAndMotion(body);  // a body with only triggers takes its inertia from them
    } else {
      impl_->RebuildBodyShape(desc.body);
    }
  }
  return id;
}

// An id that no longer exists is ignored. The slot goes last, because it owns the shape and object
// that the world and the body may refer to until the steps before have run.
void PhysicsWorld::DestroyCollider(ColliderId id) {
  if (!Exists(id)) return;
  ColliderSlot& collider = impl_->colliders[id];
  impl_->RemoveColliderObject(collider);
  impl_->tracker.Forget(id);
  if (const BodyId body = collider.desc.body) {
    Erase(impl_->bodies[body].colliders, id);
    if (!collider.desc.trigger) impl_->RebuildBodyShape(body);
  }
  impl_->colliders.Remove(id);
}

bool PhysicsWorld::Exists(ColliderId id) const {
  return impl_->colliders.Contains(id);
}

// The id must exist. Disabling also drops the collider's tracked pairs; then either its own object
// enters or leaves the world, or the body's shape is rebuilt.
void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  ColliderSlot& collider = impl_->colliders[id];
  if (collider.desc.enabled == enabled) return;
  collider.desc.enabled = enabled;
  if (!enabled) impl_->tracker.Forget(id);
  if (collider.object) {
    enabled ? impl_->AddColliderObject(collider) : impl_->RemoveColliderObject(collider);
  } else {
    impl_->RebuildBodyShape(collider.desc.body);
  }
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
  ColliderSlot& collider = impl_->colliders[id];
  collider.desc.shape = shape;
  // The old shape lives until nothing in Bullet refers to it.
  const std::unique_ptr<btConvexShape> oldShape = std::move(collider.shape);
  collider.shape = MakeShape(shape);
  if (collider.object) {
    // Removing clears inWorld, so it is read beforehand; a disabled collider thus stays out. Going
    // out and back in makes Bullet drop the pairs and bounds it kept for the old shape.
    const bool inWorld = collider.inWorld;
    impl_->RemoveColliderObject(collider);
    collider.object->setCollisionShape(collider.shape.get());
    if (inWorld) impl_->AddColliderObject(collider);
  } else {
    impl_->RebuildBodyShape(collider.desc.body);
  }
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
  ColliderSlot& collider = impl_->colliders[id];
  if (collider.desc.pose == pose) return;
  collider.desc.pose = pose;
  if (!collider.desc.body) {
    collider.object->setWorldTransform(bullet::ToBt(pose));
    // Only an object in the world has a broadphase box to refresh. One outside it gets its box
    // when AddColliderObject adds it.
    if (collider.inWorld) impl_->world.updateSingleAabb(collider.object.get());
  } else if (!collider.object) {
    impl_->MoveBodyChild(collider.desc.body, id);
  }  // a body's trigger is placed from the body before every step
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
  return impl_->colliders[id].desc.body;
}

std::uint64_t PhysicsWorld::ColliderUserData(ColliderId id) const {
  return impl_->colliders[id].desc.userData;
}

// The frame and anchor are in world space and are converted into each body's space at its current
// pose, so the bodies must be in place beforehand. With body A unrotated at (1, 0, 0) and the
// anchor at (3, 0, 0), inA has its origin at (2, 0, 0).
JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
  btRigidBody& a = *impl_->bodies[desc.bodyA].rigidBody;
  // Without a second body the joint holds body A to the world, through Bullet's shared immovable
  // body.
  btRigidBody& b =
      desc.bodyB ? *impl_->bodies[desc.bodyB].rigidBody : btTypedConstraint::getFixedBody();
  const btTransform joint(bullet::ToBt(desc.frame), bullet::ToBt(desc.anchor));
  const btTransform inA = a.getWorldTransform().inverse() * joint;
  const btTransform inB = b.getWorldTransform().inverse() * joint;

  std::unique_ptr<btTypedConstraint> constraint;
  switch (desc.kind) {
    case JointKind::Fixed:
      constraint = std::make_unique<btFixedConstraint>(a, b, inA, inB);
      break;
    case JointKind::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(a, b, inA, inB, false);
      // Bullet's hinge turns about the z axis of the joint frame, and its limits are in radians.
      hinge->setLimit(desc.hingeLow, desc.hingeHigh);
      constraint = std::move(hinge);
      break;
    }
    case JointKind::ConeTwist: {
      auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
      cone->setLimit(desc.swingSpan1, desc.swingSpan2, desc.twistSpan);
      constraint = std::move(cone);
      break;
    }
  }
  // Bullet's second argument turns collisions between the linked bodies off, hence the negation.
  impl_->world.addConstraint(constraint.get(), !desc.collideConnected);
  // The world keeps the raw pointer. Moving the unique_ptr into the slot does not move the
  // constraint, so that pointer stays valid.
  const JointId id = impl_->joints.Add({std::move(constraint), desc.bodyA, desc.bodyB});
  impl_->bodies[desc.bodyA].joints.push_back(id);
  if (desc.bodyB) impl_->bodies[desc.bodyB].joints.push_back(id);
  return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
  if (!impl_->joints.Contains(id)) return;
  JointSlot& joint = impl_->joints[id];
  // The world must let go of the constraint before Remove destroys the slot that owns it.
  impl_->world.removeConstraint(joint.constraint.get());
  Erase(impl_->bodies[joint.bodyA].joints, id);
  if (joint.bodyB) Erase(impl_->bodies[joint.bodyB].joints, id);
  impl_->joints.Remove(id);
}

bool PhysicsWorld::Exists(JointId id) const {
  return impl_->joints.Contains(id);
}

void PhysicsWorld::SetJointEnabled(JointId id, bool enabled) {
  // A disabled joint stays in the world and in its bodies' lists; the solver just skips it.
  impl_->joints[id].constraint->setEnabled(enabled);
}

}  // namespace engine
