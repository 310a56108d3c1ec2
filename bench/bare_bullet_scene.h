/*
 * Builds a Bullet world of static boxes, ragdolls hung from kinematic roots, coins and arrows,
 * then advances it one fixed step per call. Step places roots and arrows by formulas of index and
 * step number alone, so another scene using the same functions gets the same motion. Shape, Body,
 * Static and Add give the world raw pointers and keep ownership in the scene's vectors, so
 * whatever the world uses must stay in them until the destructor has taken it out.
 */
#pragma once
// The scene layout the physics benchmark steps, and the bare Bullet world it compares the
// physics layer with: the same bodies, shapes and joints, stepped straight on Bullet.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/physics_types.h"
#include "platform/physics/ragdoll_layout.h"

namespace physics_bench {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kFighters = 2, kEnemies = 6, kCoins = 10, kArrows = 2;

// Also used for the enemies, whose indices follow the fighters': the last, 7, stands at x = -4 +
// 8.4 = 4.4, short of the wall's inner face at 6.5.
glm::vec3 FighterSpot(int i) {
  return {-4.0f + 1.2f * i, 0.95f, 0.0f};
}
glm::vec3 CoinSpot(int i) {
  return {-2.0f + 0.4f * i, 2.0f + 0.3f * i, -1.0f};
}
// Flies 0.3 a step from x = -5 and wraps before 5: step 33 gives 4.9, step 34 gives -4.8.
glm::vec3 ArrowSpot(int arrow, int step) {
  return {-5.0f + std::fmod(0.3f * step, 10.0f), 1.2f + arrow * 0.5f, 0.0f};
}
// The bodies' roots drift sideways as the fighters and walking enemies do.
float Sway(int step, int i) {
  // The index shifts the phase, so the roots do not move in unison. One full swing takes about 126
  // steps.
  return 0.3f * std::sin(0.05f * step + i);
}

// The same bodies built straight on Bullet, with the same shapes (a compound where a collider
// sits off its bone's origin), masses, damping, joints and world settings.
struct BareScene {
  BareScene() {
    // Sorts the overlapping pairs, so contacts are handled in the same order on each run.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Only active objects get their bounds refreshed, so whatever is moved by hand has to be
    // awake.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
    // The floor's top lies at y = 0: centre -0.5 plus half extent 0.5.
    Static({0, -0.5f, 0}, {10, 0.5f, 10});
    Static({-7, 2, 0}, {0.5f, 2, 10});
    Static({7, 2, 0}, {0.5f, 2, 10});

    const RagdollLayout layout = BuildRagdollLayout({});
    for (int i = 0; i < kFighters + kEnemies; ++i) {
      btRigidBody* root = Body(FighterSpot(i), nullptr, 0.0f, true);
      roots.push_back(root);
      dragged.emplace_back();
      std::vector<btRigidBody*> bones;
      for (std::size_t b = 0; b < layout.bones.size(); ++b) {
        const RagdollBone& bone = layout.bones[b];
        if (!bone.physical) {
          // The null keeps this list in step with layout.bones, since the joints look up bodies by
          // bone index. Both ends of a joint must therefore be physical bones.
          bones.push_back(nullptr);
          continue;
        }
        btRigidBody* body = Body(FighterSpot(i) + layout.RestPosition(static_cast<int>(b)),
                                 Shape(bone.shape, bone.shapeCenter), bone.mass, false);
        // Bullet scales velocity by (1 - damping) to the power of the time step, so these values
        // give decay rates of 0.05 and 2 per second. One 0.02 step keeps about 0.999 of the linear
        // and 0.961 of the angular velocity.
        body->setDamping(1.0f - std::exp(-0.05f), 1.0f - std::exp(-2.0f));
        bones.push_back(body);
      }
      for (const RagdollJointLayout& link : layout.joints) {
        btRigidBody& child = *bones[static_cast<std::size_t>(link.bone)];
        btRigidBody& parent = *bones[static_cast<std::size_t>(layout.bones[link.bone].parent)];
        const glm::vec3 at = FighterSpot(i) + layout.RestPosition(link.bone);
        const btTransform frame(
            btQuaternion(link.frame.x, link.frame.y, link.frame.z, link.frame.w),
            btVector3(at.x, at.y, at.z));
        // One world frame expressed in each body's own space, so the joint is at rest in the
        // starting pose.
        const btTransform inChild = child.getWorldTransform().inverse() * frame;
        const btTransform inParent = parent.getWorldTransform().inverse() * frame;
        if (link.kind == JointKind::Hinge) {
          auto hinge = std::make_unique<btHingeConstraint>(child, parent, inChild, inParent, false);
          hinge->setLimit(link.low, link.high);
          Add(std::move(hinge));
        } else {
          auto cone = std::make_unique<btConeTwistConstraint>(child, parent, inChild, inParent);
          cone->setLimit(link.swing, link.swing, link.twist);
          Add(std::move(cone));
        }
      }
      for (btRigidBody* bone : bones) {
        if (bone) dragged.back().push_back(bone);
      }
      // Bone 0 must be physical. The fixed joint holds it at its starting offset from the root,
      // and the other bones hang from it through their joints.
      btRigidBody& pelvis = *bones[0];
      const btTransform atPelvis = pelvis.getWorldTransform();
      Add(std::make_unique<btFixedConstraint>(*root, pelvis,
                                              root->getWorldTransform().inverse() * atPelvis,
                                              btTransform::getIdentity()));
      if (i < kFighters) {
        const glm::vec3 hand = FighterSpot(i) + layout.RestPosition(layout.Find("Hand.R"));
        ShapeDesc tip{ShapeKind::Sphere};
        tip.radius = 0.15f;
        // No joint holds this sphere; it moves only because it is on the root's dragged list.
        dragged.back().push_back(Body(hand + glm::vec3(0, -0.9f, 0), Shape(tip, {}), 0.0f, true));
      }
    }
    for (int i = 0; i < kCoins; ++i) {
      ShapeDesc coin{ShapeKind::Sphere};
      coin.radius = 0.15f;
      Body(CoinSpot(i), Shape(coin, {}), 1.0f, false);
    }
    for (int i = 0; i < kArrows; ++i) {
      btRigidBody* arrow =
          Body(ArrowSpot(i, 0), Shape({ShapeKind::Box, {0.3f, 0.05f, 0.05f}}, {}), 0.0f, true);
      arrow->setCcdMotionThreshold(0.025f);
      arrow->setCcdSweptSphereRadius(0.04f);
      arrows.push_back(arrow);
      auto trigger = std::make_unique<btCollisionObject>();
      trigger->setCollisionShape(Shape({ShapeKind::Box, {0.4f, 0.15f, 0.15f}}, {}));
      // The trigger reports overlaps but pushes nothing. It is kept awake because Step moves it by
      // hand.
      trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
      trigger->forceActivationState(DISABLE_DEACTIVATION);
      trigger->setWorldTransform(arrow->getWorldTransform());
      world.addCollisionObject(trigger.get(), btBroadphaseProxy::AllFilter,
                               btBroadphaseProxy::AllFilter);
      triggers.push_back(trigger.get());
      objects.push_back(std::move(trigger));
    }
  }

  ~BareScene() {
    // Constraints go first because they refer to the bodies. removeCollisionObject takes rigid
    // bodies as well as plain objects.
    for (auto& constraint : constraints) world.removeConstraint(constraint.get());
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }

  // As in the layer, a root's move drags the bodies below it in the hierarchy along.
  void Step() {
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const glm::vec3 p =
          FighterSpot(static_cast<int>(i)) + glm::vec3(Sway(step, static_cast<int>(i)), 0, 0);
      // Taken before the root's origin is overwritten, as it is the distance the dragged bodies
      // must follow. At step 0, root 1 moves by 0.3 * sin(1), about 0.25.
      const btVector3 moved = btVector3(p.x, p.y, p.z) - roots[i]->getWorldTransform().getOrigin();
      roots[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
      for (btRigidBody* body : dragged[i]) {
        btTransform pose = body->getWorldTransform();
        pose.setOrigin(pose.getOrigin() + moved);
        body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between its interpolation
        // transform and its pose, so that gap is left in place. A dynamic body has both moved
        // together.
        if (!body->isKinematicObject()) body->setInterpolationWorldTransform(pose);
        body->activate();
      }
    }
    for (int i = 0; i < kArrows; ++i) {
      const glm::vec3 p = ArrowSpot(i, step);
      arrows[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
      triggers[i]->setWorldTransform(arrows[i]->getWorldTransform());
    }
    // Zero substeps makes Bullet take exactly one step of the given length, with no time carried
    // over.
    world.stepSimulation(kStep, 0, kStep);
    ++step;
  }

  btCollisionShape* Shape(const ShapeDesc& desc, glm::vec3 center) {
    std::unique_ptr<btCollisionShape> shape;
    switch (desc.kind) {
      case ShapeKind::Box:
        shape = std::make_unique<btBoxShape>(
            btVector3(desc.halfExtents.x, desc.halfExtents.y, desc.halfExtents.z));
        break;
      case ShapeKind::Sphere:
        shape = std::make_unique<btSphereShape>(desc.radius);
        break;
      case ShapeKind::Capsule:
        // Bullet wants the distance between the cap centres, while height includes the caps:
        // height 1 with radius 0.25 gives 0.5.
        shape = std::make_unique<btCapsuleShape>(desc.radius, desc.height - 2 * desc.radius);
        break;
    }
    if (center != glm::vec3(0.0f)) {
      auto compound = std::make_unique<btCompoundShape>(false, 1);
      compound->addChildShape(
          btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)),
          shape.get());
      // A compound does not own its child, so both shapes are stored.
      shapes.push_back(std::move(shape));
      shape = std::move(compound);
    }
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }

  // A null shape gives a body that collides with nothing: it gets the shared empty shape and a
  // collision mask of 0. Kinematic bodies get mass 0 whatever was passed.
  btRigidBody* Body(glm::vec3 at, btCollisionShape* shape, float mass, bool kinematic) {
    btVector3 inertia(0, 0, 0);
    if (shape && !kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr,
                                                  shape ? shape : &empty, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    auto body = std::make_unique<btRigidBody>(info);
    if (kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Step writes new poses into roots and arrows without waking them, so they must not fall
      // asleep.
      body->setActivationState(DISABLE_DEACTIVATION);
    }
    world.addRigidBody(body.get(), btBroadphaseProxy::AllFilter,
                       shape ? btBroadphaseProxy::AllFilter : 0);
    btRigidBody* raw = body.get();
    objects.push_back(std::move(body));
    return raw;
  }

  void Static(glm::vec3 center, glm::vec3 halfExtents) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(Shape({ShapeKind::Box, halfExtents}, {}));
    object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // It never moves, so it sleeps from the start and its bounds are not recomputed each step.
    object->forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(object.get(), btBroadphaseProxy::AllFilter,
                             btBroadphaseProxy::AllFilter);
    objects.push_back(std::move(object));
  }

  void Add(std::unique_ptr<btTypedConstraint> constraint) {
    // True stops the two joined bodies from colliding with each other.
    world.addConstraint(constraint.get(), true);
    constraints.push_back(std::move(constraint));
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btEmptyShape empty;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints;
  // Declared after the parts it points to, so it is destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // Borrowed pointers; objects owns the bodies.
  std::vector<btRigidBody*> roots, arrows;
  std::vector<std::vector<btRigidBody*>> dragged;  // per root: the bodies under it
  std::vector<btCollisionObject*> triggers;
  int step = 0;
};

}  // namespace physics_bench
