#pragma once
// The world's private state, shared by the files that implement PhysicsWorld. Internal.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/recycled_blocks.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/pair_filter.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/slot_array.h"

namespace engine {

// Recorded in btCollisionObject::getUserIndex2(); getUserIndex() holds the slot index.
enum class ObjectKind : int { Body = 1, Collider = 2 };

struct ColliderSlot {
  ColliderDesc desc;
  std::unique_ptr<btConvexShape> shape;
  // Triggers and static colliders are collision objects of their own; a body's solid colliders
  // are (children of) the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
};

struct BodySlot {
  BodyDesc desc;
  std::unique_ptr<btRigidBody> rigidBody;
  std::unique_ptr<btCompoundShape> compound;  // only with several or offset solid colliders
  // On recycled memory: pooled things get a new body each time they come out of the pool.
  RecycledVector<ColliderId> colliders;      // every attached collider, in creation order
  RecycledVector<ColliderId> solidChildren;  // enabled solids, in the shape's child order
  RecycledVector<JointId> joints;
  PairFilterInfo filter;
  // At the start of the last step: the pose, for swept tests, and a dynamic body's velocity,
  // which is what an impact reports (the solver has changed it by the time contacts are read).
  btTransform stepStart = btTransform::getIdentity();
  btVector3 stepStartVelocity{0, 0, 0};
  btVector3 stepStartSpin{0, 0, 0};
  // Until its first step a body has no motion: a move is where it is placed, not a swing.
  bool stepped = false;
};

// A kinematic mover's swept collider passed through another collider during the step.
struct SweepHit {
  ColliderId mover;
  ColliderId other;
  btVector3 point;
  btVector3 normal;  // towards the mover
};

struct JointSlot {
  std::unique_ptr<btTypedConstraint> constraint;
  BodyId bodyA;
  BodyId bodyB;
};

class PairFilterCallback : public btOverlapFilterCallback {
 public:
  explicit PairFilterCallback(const PhysicsWorld::Impl& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const PhysicsWorld::Impl& world_;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Member order matters: Bullet objects must outlive the world that refers to them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btEmptyShape emptyShape;
  SlotArray<BodyTag, BodySlot> bodies;
  SlotArray<ColliderTag, ColliderSlot> colliders;
  SlotArray<JointTag, JointSlot> joints;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilterCallback pairFilter{*this};
  ContactTracker tracker;
  std::vector<ContactEvent> contacts;
  std::vector<SweepHit> sweepHits;  // scratch, reused each step

  PairFilterInfo FilterInfo(const btCollisionObject& object) const;
  // The collider behind a collision object; childIndex picks a compound's child.
  ColliderId ResolveCollider(const btCollisionObject& object, int childIndex) const;

  // body_shapes.cpp
  void RebuildBodyShape(BodyId body);
  // A solid collider of the body moved relative to it: its compound child follows in place,
  // keeping the body's broadphase entry and contacts, unless the shape's layout must change.
  void MoveBodyChild(BodyId body, ColliderId collider);
  void ApplyMassAndMotion(BodySlot& body);
  void ApplyGravity(BodySlot& body);
  void ApplyContinuous(BodySlot& body);

  // step.cpp
  void BeforeStep();
  void SweepContinuousMovers();
  void CollectContacts();
  ContactEvent DescribeManifold(ColliderId a, ColliderId b, const btPersistentManifold& manifold);
  glm::vec3 VelocityAt(ColliderId collider, const btVector3& point) const;
  void AddColliderObject(ColliderSlot& collider);
  void RemoveColliderObject(ColliderSlot& collider);
};

std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& desc);

}  // namespace engine
