// Shapes, mass and motion type of the world's bodies.

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {
namespace {

constexpr float kMinimumMass = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

// Radius of the largest sphere that fits inside the shape: what a fast mover can skip past.
float InnerRadius(const ShapeDesc& shape) {
  switch (shape.kind) {
    case ShapeKind::Box:
      return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
      return shape.radius;
  }
  return shape.radius;
}

bool IsIdentity(const Pose& pose) {
  return pose == Pose{};
}

// Mass properties come from the colliders that give the body its shape: the solid ones, enabled
// or not (switching a collider off must not change how the body swings), else the triggers.
btVector3 ComputeInertia(const SlotArray<ColliderTag, ColliderSlot>& colliders,
                         const BodySlot& body, float mass) {
  bool anySolid = false;
  for (ColliderId id : body.colliders) anySolid |= !colliders[id].desc.trigger;

  const ColliderSlot* only = nullptr;
  int count = 0;
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (ColliderId id : body.colliders) {
    const ColliderSlot& collider = colliders[id];
    if (collider.desc.trigger == anySolid) continue;
    only = &collider;
    ++count;
    btVector3 colliderLow, colliderHigh;
    collider.shape->getAabb(bullet::ToBt(collider.desc.pose), colliderLow, colliderHigh);
    low.setMin(colliderLow);
    high.setMax(colliderHigh);
  }

  btVector3 inertia(0, 0, 0);
  if (count == 0) {
    btSphereShape(0.5f).calculateLocalInertia(mass, inertia);
  } else if (count == 1 && IsIdentity(only->desc.pose)) {
    only->shape->calculateLocalInertia(mass, inertia);
  } else {
    // A box over all of them, as Bullet itself does for compounds.
    const btVector3 size = high - low;
    inertia = btVector3(size.y() * size.y() + size.z() * size.z(),
                        size.x() * size.x() + size.z() * size.z(),
                        size.x() * size.x() + size.y() * size.y()) *
              (mass / 12.0f);
  }
  return inertia;
}

btVector3 AxisFactor(glm::bvec3 frozen) {
  return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& desc) {
  std::unique_ptr<btConvexShape> shape;
  switch (desc.kind) {
    case ShapeKind::Box: {
      shape = std::make_unique<btBoxShape>(bullet::ToBt(glm::max(desc.halfExtents, 1e-3f)));
      // Bullet keeps the margin inside a box; a thin box needs a thinner margin.
      shape->setMargin(std::min(kDefaultMargin, 0.5f * InnerRadius(desc)));
      break;
    }
    case ShapeKind::Sphere:
      shape = std::make_unique<btSphereShape>(std::max(desc.radius, 1e-3f));
      break;
    case ShapeKind::Capsule: {
      const float radius = std::max(desc.radius, 1e-3f);
      const float cylinder = std::max(desc.height - 2.0f * radius, 0.0f);
      if (desc.axis == 0) {
        shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      } else if (desc.axis == 2) {
        shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      } else {
        shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      }
      break;
    }
  }
  return shape;
}

void PhysicsWorld::Impl::RebuildBodyShape(BodyId id) {
  BodySlot& body = bodies[id];
  body.solidChildren.clear();
  body.filter.group = 0;
  body.filter.mask = 0;
  for (ColliderId collider : body.colliders) {
    const ColliderDesc& desc = colliders[collider].desc;
    if (desc.trigger || !desc.enabled) continue;
    body.solidChildren.push_back(collider);
    body.filter.group |= desc.group;
    body.filter.mask |= desc.mask;
  }
  body.filter.touchable = !body.solidChildren.empty();

  // Re-adding drops the body's old pairs and manifolds, so a collider switched off loses its
  // contacts and one switched on is paired afresh. The old compound lives until the body has
  // let go of it.
  btRigidBody& rigidBody = *body.rigidBody;
  const bool inWorld = rigidBody.isInWorld();
  if (inWorld) world.removeRigidBody(&rigidBody);
  const std::unique_ptr<btCompoundShape> oldCompound = std::move(body.compound);

  btCollisionShape* shape = &emptyShape;
  if (body.solidChildren.size() == 1 && IsIdentity(colliders[body.solidChildren[0]].desc.pose)) {
    shape = colliders[body.solidChildren[0]].shape.get();
  } else if (!body.solidChildren.empty()) {
    body.compound =
        std::make_unique<btCompoundShape>(false, static_cast<int>(body.solidChildren.size()));
    for (ColliderId collider : body.solidChildren) {
      const ColliderSlot& slot = colliders[collider];
      body.compound->addChildShape(bullet::ToBt(slot.desc.pose), slot.shape.get());
    }
    shape = body.compound.get();
  }
  rigidBody.setCollisionShape(shape);
  ApplyMassAndMotion(body);
  ApplyContinuous(body);
  if (inWorld) world.addRigidBody(&rigidBody);
}

void PhysicsWorld::Impl::MoveBodyChild(BodyId id, ColliderId collider) {
  BodySlot& body = bodies[id];
  const auto child = std::find(body.solidChildren.begin(), body.solidChildren.end(), collider);
  // A disabled solid is no child, but it still shapes the body's inertia.
  if (child == body.solidChildren.end()) {
    ApplyMassAndMotion(body);
    return;
  }
  // A lone child at the body's origin is the body's shape itself, with no compound around it.
  const bool lone = body.solidChildren.size() == 1;
  const ColliderSlot& slot = colliders[collider];
  if (!body.compound || (lone && IsIdentity(slot.desc.pose))) {
    RebuildBodyShape(id);
    return;
  }
  const int index = static_cast<int>(child - body.solidChildren.begin());
  body.compound->updateChildTransform(index, bullet::ToBt(slot.desc.pose), true);
  ApplyMassAndMotion(body);
}

void PhysicsWorld::Impl::ApplyMassAndMotion(BodySlot& body) {
  btRigidBody& rigidBody = *body.rigidBody;
  int flags = rigidBody.getCollisionFlags();
  if (body.desc.kinematic) {
    rigidBody.setMassProps(0.0f, btVector3(0, 0, 0));
    flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    rigidBody.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(body.desc.mass, kMinimumMass);
    rigidBody.setMassProps(mass, ComputeInertia(colliders, body, mass));
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rigidBody.forceActivationState(ACTIVE_TAG);
    rigidBody.setDeactivationTime(0.0f);
  }
  // A swept kinematic mover (a weapon tip, a flying arrow) reports what it touches and shoves
  // nothing: being unstoppable, it would otherwise lift whatever it pressed into off its feet.
  if (body.desc.kinematic && body.desc.continuous) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  } else {
    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  rigidBody.setCollisionFlags(flags);
  rigidBody.setLinearFactor(AxisFactor(body.desc.freezePosition));
  rigidBody.setAngularFactor(AxisFactor(body.desc.freezeRotation));
  rigidBody.updateInertiaTensor();
  ApplyGravity(body);
}

void PhysicsWorld::Impl::ApplyGravity(BodySlot& body) {
  btRigidBody& rigidBody = *body.rigidBody;
  if (body.desc.useGravity && !body.desc.kinematic) {
    rigidBody.setFlags(rigidBody.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rigidBody.setGravity(world.getGravity());
  } else {
    rigidBody.setFlags(rigidBody.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigidBody.setGravity(btVector3(0, 0, 0));
  }
  if (!body.desc.kinematic) rigidBody.activate(true);
}

void PhysicsWorld::Impl::ApplyContinuous(BodySlot& body) {
  float radius = 0.0f;
  if (body.desc.continuous) {
    radius = BT_LARGE_FLOAT;
    for (ColliderId collider : body.solidChildren) {
      radius = std::min(radius, InnerRadius(colliders[collider].desc.shape));
    }
    if (body.solidChildren.empty()) radius = 0.0f;
  }
  // Bullet sweeps a dynamic body once it moves more than the threshold in a step; kinematic
  // movers are swept by the world itself (see SweepContinuousMovers).
  body.rigidBody->setCcdMotionThreshold(0.5f * radius);
  body.rigidBody->setCcdSweptSphereRadius(0.8f * radius);
}

}  // namespace engine
