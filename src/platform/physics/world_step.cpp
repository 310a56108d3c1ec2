// What happens around Bullet's step: triggers follow their bodies, fast kinematic movers are
// swept, and the touching pairs are diffed into contact events.

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {
namespace {

// Collects every collider a kinematic mover's shape passes through between two poses.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const PhysicsWorld::Impl& world, ColliderId mover, const PairFilterInfo& self,
                 std::vector<SweepHit>& hits)
      : world_(world), mover_(mover), self_(self), hits_(hits) {}

  // The swept shape is not an object in the world, so `self_` stands in for the mover. Using
  // ShouldPair here makes sweeps follow the same rule as the broadphase filter.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return ShouldPair(self_, world_.FilterInfo(*object));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // For a compound shape Bullet puts the child's index in m_triangleIndex. Without shape info,
    // -1 says that no child is known.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderId other = world_.ResolveCollider(*result.m_hitCollisionObject, child);
    // For a convex sweep Bullet gives m_hitPointLocal in world space in spite of its name, and
    // CollectContacts uses it as such.
    if (other) hits_.push_back({mover_, other, result.m_hitPointLocal, result.m_hitNormalLocal});
    return m_closestHitFraction;  // unchanged, so every hit along the way is reported
  }

 private:
  const PhysicsWorld::Impl& world_;
  ColliderId mover_;
  PairFilterInfo self_;
  std::vector<SweepHit>& hits_;
};

}  // namespace

bool PairFilterCallback::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                 btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  return ShouldPair(world_.FilterInfo(*a), world_.FilterInfo(*b));
}

// Records each body's pose and velocities before Bullet changes them. SweepContinuousMovers and
// VelocityAt read these records, so this has to run first in every step.
void PhysicsWorld::Impl::BeforeStep() {
  bodies.ForEach([&](BodyId, BodySlot& body) {
    btRigidBody& rigidBody = *body.rigidBody;
    // For a kinematic body the interpolation transform still holds the previous pose, while the
    // world transform may already be the new one.
    body.stepStart = rigidBody.getInterpolationWorldTransform();
    body.stepped = true;
    if (!body.desc.kinematic) {
      const btVector3 spin = rigidBody.getAngularVelocity();
      const float speed = spin.length();
      // Scales the spin down to the limit and keeps its axis: with a limit of 7, a spin of (0, 14,
      // 0) is multiplied by 0.5 and becomes (0, 7, 0).
      if (speed > body.desc.maxAngularVelocity) {
        rigidBody.setAngularVelocity(spin * (body.desc.maxAngularVelocity / speed));
      }
    }
    // Read after the limit is applied, so that contact velocities use the spin the step really
    // starts with.
    body.stepStartVelocity = rigidBody.getLinearVelocity();
    body.stepStartSpin = rigidBody.getAngularVelocity();
    for (ColliderId id : body.colliders) {
      ColliderSlot& collider = colliders[id];
      // This also skips the body's solid colliders, which have no object to move.
      if (!collider.inWorld) continue;
      const btTransform local = bullet::ToBt(collider.desc.pose);
      collider.object->setWorldTransform(rigidBody.getWorldTransform() * local);
      collider.object->setInterpolationWorldTransform(body.stepStart * local);
    }
  });
}

// Finds what a fast kinematic body passed through between stepStart and its current pose. Old hits
// are cleared first, so CollectContacts sees those of this sweep alone.
void PhysicsWorld::Impl::SweepContinuousMovers() {
  sweepHits.clear();
  bodies.ForEach([&](BodyId, BodySlot& body) {
    if (!body.desc.continuous || !body.desc.kinematic) return;
    const btRigidBody& rigidBody = *body.rigidBody;
    const btTransform& end = rigidBody.getWorldTransform();
    const float travelled = (end.getOrigin() - body.stepStart.getOrigin()).length();
    // Only the straight distance between the origins counts. With a threshold of 0.5, a move of
    // 0.4 is not swept and one of 0.6 is; turning on the spot is not swept.
    if (travelled <= rigidBody.getCcdMotionThreshold() || travelled == 0.0f) return;
    for (ColliderId id : body.colliders) {
      const ColliderSlot& collider = colliders[id];
      // `enabled` is tested rather than inWorld, because solid colliders on a body never have
      // inWorld set.
      if (!collider.desc.enabled) continue;
      // A solid collider is filtered as its body; a trigger puts its own group and mask in place
      // of the body's.
      PairFilterInfo self = body.filter;
      if (collider.desc.trigger) {
        self.group = collider.desc.group;
        self.mask = collider.desc.mask;
        self.touchable = true;
      }
      SweepCollector collector(*this, id, self, sweepHits);
      const btTransform local = bullet::ToBt(collider.desc.pose);
      world.convexSweepTest(collider.shape.get(), body.stepStart * local, end * local, collector);
    }
  });
}

void PhysicsWorld::Impl::CollectContacts() {
  tracker.Begin();
  const int manifoldCount = dispatcher.getNumManifolds();
  for (int i = 0; i < manifoldCount; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while the bounding boxes overlap, so it may hold no contact point at
    // all.
    if (manifold.getNumContacts() == 0) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    const ColliderId a = ResolveCollider(*manifold.getBody0(), point.m_index0);
    const ColliderId b = ResolveCollider(*manifold.getBody1(), point.m_index1);
    if (a && b) tracker.Touch(a, b, static_cast<std::uint32_t>(i));
  }
  for (std::size_t k = 0; k < sweepHits.size(); ++k) {
    // Sweep hits are numbered after the manifolds. With 3 manifolds and 2 hits the details run
    // from 0 to 4, and detail 4 is read back below as sweepHits[1]. Neither list may change
    // between Touch and Finish.
    tracker.Touch(sweepHits[k].mover, sweepHits[k].other,
                  static_cast<std::uint32_t>(manifoldCount + k));
  }

  contacts.clear();
  tracker.Finish([&](ColliderId a, ColliderId b, std::uint32_t detail) {
    if (detail < static_cast<std::uint32_t>(manifoldCount)) {
      contacts.push_back(
          DescribeManifold(a, b, *dispatcher.getManifoldByIndexInternal(static_cast<int>(detail))));
      return;
    }
    const SweepHit& hit = sweepHits[detail - manifoldCount];
    // The sweep normal points from the collider that was hit towards the mover, while the event's
    // normal points towards `a`. When the mover is `b`, a normal of (0, 1, 0) becomes (0, -1, 0).
    const float towardsA = hit.mover == a ? 1.0f : -1.0f;
    ContactEvent event{a, b, bullet::ToGlm(hit.point), bullet::ToGlm(hit.normal) * towardsA};
    event.relativeVelocity = VelocityAt(a, hit.point) - VelocityAt(b, hit.point);
    event.trigger = colliders[a].desc.trigger || colliders[b].desc.trigger;
    contacts.push_back(event);
  });
}

ContactEvent PhysicsWorld::Impl::DescribeManifold(ColliderId a, ColliderId b,
                                                  const btPersistentManifold& manifold) {
  const btManifoldPoint& point = manifold.getContactPoint(0);
  // The pair's order need not match Bullet's body 0 and body 1, so body 0 is resolved again to
  // decide the normal's sign.
  const bool aIsBody0 = ResolveCollider(*manifold.getBody0(), point.m_index0) == a;
  // The two surface points lie apart by the gap or penetration depth, so the event takes the
  // middle.
  const btVector3 midpoint = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
  // Bullet's normal points from body 1 towards body 0.
  const btVector3 normal = aIsBody0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
  ContactEvent event{a, b, bullet::ToGlm(midpoint), bullet::ToGlm(normal)};
  event.relativeVelocity = VelocityAt(a, midpoint) - VelocityAt(b, midpoint);
  event.trigger = colliders[a].desc.trigger || colliders[b].desc.trigger;
  return event;
}

// Gives the velocity of the body's material at a world point; a collider without a body counts as
// still.
glm::vec3 PhysicsWorld::Impl::VelocityAt(ColliderId collider, const btVector3& point) const {
  const BodyId id = colliders[collider].desc.body;
  if (!id) return glm::vec3(0.0f);
  const BodySlot& body = bodies[id];
  const btRigidBody& rigidBody = *body.rigidBody;
  const btVector3 arm = point - rigidBody.getCenterOfMassPosition();
  // A kinematic body's velocity is that of its motion during this step.
  if (body.desc.kinematic) return bullet::ToGlm(rigidBody.getVelocityInLocalPoint(arm));
  // After the step a dynamic body's velocity already includes the collision response, so the
  // recorded one is used to give the speed of approach. A spin of (0, 0, 2) with an arm of (1, 0,
  // 0) adds (0, 2, 0).
  return bullet::ToGlm(body.stepStartVelocity + body.stepStartSpin.cross(arm));
}

}  // namespace engine
