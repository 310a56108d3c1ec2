#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

Pose WorldPose(const Transform& transform) {
  return {transform.position(), transform.rotation()};
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
  return depth;
}

std::uint64_t Pack(ObjectId id) {
  return (std::uint64_t{id.index} << 32) | id.generation;
}

Collider* Unpack(std::uint64_t data) {
  const ObjectId id{static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data)};
  return dynamic_cast<Collider*>(Object::Resolve(id));
}

// The nearest Rigidbody in the world on the collider's object or an ancestor.
Rigidbody* NearestBody(const Collider& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->registered()) return body;
  }
  return nullptr;
}

// A kinematic body under the other body's transform is carried along by the hierarchy (a
// locked ragdoll under its root, an arm posed by inverse kinematics under its spine). A joint
// between the two would feed the carried body's last motion back to the other as velocity: a
// root on a locked ragdoll would keep any speed it was given and float, deaf to gravity. Such
// a joint holds nothing until the carried body is simulated again, then holds what it was built
// to (a ragdoll joint's limits stay those of the rest pose it was built in).
bool Carried(const Rigidbody& body, const Rigidbody& carrier) {
  return body.simulatedKinematic() && body.transform().IsChildOf(carrier.transform());
}

}  // namespace

PhysicsSystem& PhysicsSystem::Of(Engine& engine) {
  if (PhysicsSystem* installed = engine.GetSystem<PhysicsSystem>()) return *installed;
  return engine.AddSystem<PhysicsSystem>();
}

void PhysicsSystem::FixedStep(float fixedDelta) {
  if (attachmentsChanged_) AttachColliders();
  for (Joint* joint : joints_) SyncJoint(*joint);
  for (Rigidbody* body : bodies_) {
    SyncSettings(*body);
    PushPose(*body);
  }
  for (Collider* collider : colliders_) SyncCollider(*collider);
  world_.Step(fixedDelta);
  PullPoses();
  DeliverContacts();
}

void PhysicsSystem::Register(Rigidbody& body) {
  BodyDesc desc = body.Describe();
  desc.pose = WorldPose(body.transform());
  body.system_ = this;
  body.body_ = world_.CreateBody(desc);
  body.applied_ = desc;
  body.synced_ = desc.pose;
  body.depth_ = Depth(body.transform());
  const auto at = std::upper_bound(bodies_.begin(), bodies_.end(), body.depth_,
                                   [](int depth, const Rigidbody* b) { return depth < b->depth_; });
  bodies_.insert(at, &body);
  attachmentsChanged_ = true;
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  // The world takes the body's colliders and joints with it; they find new homes next step.
  for (Collider* collider : colliders_) {
    if (collider->attached_ == &body) {
      collider->collider_ = {};
      collider->attached_ = nullptr;
    }
  }
  world_.DestroyBody(body.body_);
  body.body_ = {};
  body.system_ = nullptr;
  std::erase(bodies_, &body);
  attachmentsChanged_ = true;
}

void PhysicsSystem::Register(Collider& collider) {
  collider.system_ = this;
  colliders_.push_back(&collider);
  attachmentsChanged_ = true;
}

void PhysicsSystem::Unregister(Collider& collider) {
  DestroyWorldCollider(collider);
  collider.system_ = nullptr;
  std::erase(colliders_, &collider);
}

void PhysicsSystem::Register(Joint& joint) {
  joint.system_ = this;
  joints_.push_back(&joint);
  SyncJoint(joint);
}

void PhysicsSystem::Unregister(Joint& joint) {
  if (world_.Exists(joint.joint_)) world_.DestroyJoint(joint.joint_);
  joint.joint_ = {};
  joint.system_ = nullptr;
  std::erase(joints_, &joint);
}

void PhysicsSystem::PushPose(Rigidbody& body) {
  const Pose pose = WorldPose(body.transform());
  if (pose == body.synced_) return;
  world_.MoveBody(body.body_, pose);
  body.synced_ = pose;
}

void PhysicsSystem::SyncSettings(Rigidbody& body) {
  const BodyDesc wanted = body.Describe();
  BodyDesc& applied = body.applied_;
  const BodyId id = body.body_;
  if (wanted.kinematic != applied.kinematic) {
    PushPose(body);  // the body starts its new life from where the transform is now
    world_.SetKinematic(id, wanted.kinematic);
  }
  if (wanted.useGravity != applied.useGravity) world_.SetGravityEnabled(id, wanted.useGravity);
  if (wanted.mass != applied.mass) world_.SetMass(id, wanted.mass);
  if (wanted.drag != applied.drag || wanted.angularDrag != applied.angularDrag) {
    world_.SetDrag(id, wanted.drag, wanted.angularDrag);
  }
  if (wanted.maxAngularVelocity != applied.maxAngularVelocity) {
    world_.SetMaxAngularVelocity(id, wanted.maxAngularVelocity);
  }
  if (wanted.freezePosition != applied.freezePosition ||
      wanted.freezeRotation != applied.freezeRotation) {
    world_.SetFreeze(id, wanted.freezePosition, wanted.freezeRotation);
  }
  if (wanted.continuous != applied.continuous) world_.SetContinuous(id, wanted.continuous);
  applied = wanted;
}

void PhysicsSystem::SyncJoint(Joint& joint) {
  Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
  Rigidbody* connected = joint.connectedBody.get();
  const bool buildable =
      own && connected && own != connected && own->registered() && connected->registered();
  const bool current = world_.Exists(joint.joint_) && !joint.rebuild_ && buildable &&
                       joint.builtOwn_ == own->body_ && joint.builtConnected_ == connected->body_;
  if (!current) {
    if (world_.Exists(joint.joint_)) world_.DestroyJoint(joint.joint_);
    joint.joint_ = {};
    joint.rebuild_ = false;
    if (!buildable) return;
    PushPose(*own);
    PushPose(*connected);
    JointDesc desc = joint.Describe(*own, *connected);
    desc.bodyA = own->body_;
    desc.bodyB = connected->body_;
    joint.joint_ = world_.CreateJoint(desc);
    joint.builtOwn_ = own->body_;
    joint.builtConnected_ = connected->body_;
  }
  world_.SetJointEnabled(joint.joint_, !Carried(*own, *connected) && !Carried(*connected, *own));
}

void PhysicsSystem::AttachColliders() {
  attachmentsChanged_ = false;
  for (Collider* collider : colliders_) {
    Rigidbody* body = NearestBody(*collider);
    if (collider->collider_ && collider->attached_ == body) continue;
    DestroyWorldCollider(*collider);
    CreateWorldCollider(*collider, body);
  }
}

Pose PhysicsSystem::ColliderPose(const Collider& collider, const Rigidbody* body) const {
  const Transform& own = collider.transform();
  // On the body's own object the offset is exact, so the common case stays a plain shape.
  if (body && &body->transform() == &own) return {collider.center * own.lossyScale()};
  const Pose world{own.TransformPoint(collider.center), own.rotation()};
  if (!body) return world;
  const Pose frame = WorldPose(body->transform());
  const glm::quat toFrame = glm::inverse(frame.rotation);
  return {toFrame * (world.position - frame.position), toFrame * world.rotation};
}

void PhysicsSystem::CreateWorldCollider(Collider& collider, Rigidbody* body) {
  ColliderDesc desc;
  desc.body = body ? body->body_ : BodyId{};
  desc.pose = ColliderPose(collider, body);
  desc.shape = collider.Shape(collider.transform().lossyScale());
  desc.trigger = collider.isTrigger;
  desc.group = collider.collisionGroup;
  desc.mask = collider.collisionMask;
  desc.userData = Pack(collider.id());
  collider.collider_ = world_.CreateCollider(desc);
  collider.attached_ = body;
  collider.shape_ = desc.shape;
  collider.pose_ = desc.pose;
  collider.trigger_ = desc.trigger;
}

void PhysicsSystem::DestroyWorldCollider(Collider& collider) {
  if (collider.collider_) world_.DestroyCollider(collider.collider_);
  collider.collider_ = {};
  collider.attached_ = nullptr;
}

void PhysicsSystem::SyncCollider(Collider& collider) {
  if (!collider.collider_) return;
  if (collider.trigger_ != collider.isTrigger) {
    Rigidbody* body = collider.attached_;
    DestroyWorldCollider(collider);
    CreateWorldCollider(collider, body);
    return;
  }
  const ShapeDesc shape = collider.Shape(collider.transform().lossyScale());
  if (!(shape == collider.shape_)) {
    world_.SetColliderShape(collider.collider_, shape);
    collider.shape_ = shape;
  }
  const Pose pose = ColliderPose(collider, collider.attached_);
  if (!(pose == collider.pose_)) {
    world_.SetColliderPose(collider.collider_, pose);
    collider.pose_ = pose;
  }
}

void PhysicsSystem::PullPoses() {
  for (Rigidbody* body : bodies_) {
    if (body->simulatedKinematic() || !world_.IsAwake(body->body_)) continue;
    const Pose pose = world_.BodyPose(body->body_);
    Transform& transform = body->transform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    // What the transform reads back, which may differ from Bullet's pose in the last bit:
    // the next step must not take that for a move by game code.
    body->synced_ = WorldPose(transform);
  }
}

void PhysicsSystem::DeliverContacts() {
  // Callbacks may switch colliders or destroy objects but never step, so the list holds still;
  // each side is looked up afresh because an earlier callback may have removed it.
  const auto resolve = [&](ColliderId id) -> Collider* {
    return world_.Exists(id) ? Unpack(world_.ColliderUserData(id)) : nullptr;
  };
  for (const ContactEvent& contact : world_.Contacts()) {
    if (Collider* a = resolve(contact.a); a) {
      if (Collider* b = resolve(contact.b); b) Deliver(*a, *b, contact, 1.0f);
    }
    if (Collider* b = resolve(contact.b); b) {
      if (Collider* a = resolve(contact.a); a) Deliver(*b, *a, contact, -1.0f);
    }
  }
}

void PhysicsSystem::Deliver(Collider& receiver, Collider& other, const ContactEvent& contact,
                            float side) {
  Collision collision;
  collision.collider = &other;
  collision.thisCollider = &receiver;
  collision.rigidbody = other.attached_;
  collision.gameObject = other.attached_ ? &other.attached_->gameObject() : &other.gameObject();
  collision.point = contact.point;
  collision.normal = contact.normal * side;
  collision.relativeVelocity = -contact.relativeVelocity * side;

  GameObject* receivers[2] = {&receiver.gameObject(), nullptr};
  if (receiver.attached_ && &receiver.attached_->gameObject() != receivers[0]) {
    receivers[1] = &receiver.attached_->gameObject();
  }
  for (GameObject* object : receivers) {
    if (!object) continue;
    // By index: a callback may add components to the object it is on.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
      Component& component = *object->components()[i];
      if (component.destroyed() || !component.isActiveAndEnabled()) continue;
      if (contact.trigger) {
        component.OnTriggerEnter(other);
      } else {
        component.OnCollisionEnter(collision);
      }
    }
  }
}

}  // namespace engine
