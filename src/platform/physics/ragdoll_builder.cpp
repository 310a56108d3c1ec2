/*
 * Instantiates a planned ragdoll in three passes: bones with their bodies and colliders, then
 * joints, then the shortcuts RagdollBody hands out. body.bones stays index for index with
 * layout.bones, which is how parent and joint indices from the layout turn into scene objects.
 * Joints wait for the second pass so that the rigid bodies at both ends already exist.
 */
#include "platform/physics/ragdoll_builder.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

namespace names = ragdoll_bones;

Collider& AddCollider(GameObject& bone, const ShapeDesc& shape) {
  switch (shape.kind) {
    case ShapeKind::Sphere: {
      auto& sphere = bone.AddComponent<SphereCollider>();
      sphere.radius = shape.radius;
      return sphere;
    }
    case ShapeKind::Capsule: {
      auto& capsule = bone.AddComponent<CapsuleCollider>();
      capsule.radius = shape.radius;
      capsule.height = shape.height;
      capsule.direction = shape.axis;
      return capsule;
    }
    case ShapeKind::Box:
      break;
  }
  // Boxes leave the switch and are built here, so every path returns a collider. Half extents of
  // 0.16, 0.1, 0.1 become a size of 0.32, 0.2, 0.2.
  auto& box = bone.AddComponent<BoxCollider>();
  box.size = 2.0f * shape.halfExtents;
  return box;
}

}  // namespace

GameObject* RagdollBody::Find(std::string_view name) const {
  for (GameObject* bone : bones) {
    if (bone->name() == name) return bone;
  }
  return nullptr;
}

RagdollBody BuildRagdoll(Scene& scene, const RagdollLayout& layout, Transform* parent, glm::vec3 at,
                         const RagdollBuildOptions& options) {
  RagdollBody body;
  body.root = &scene.CreateObject(options.name, parent);
  body.root->transform().SetLocalPosition(at);

  for (const RagdollBone& planned : layout.bones) {
    // A parent must come before its children in the layout, since body.bones holds just the bones
    // made so far.
    Transform& under = planned.parent < 0
                           ? body.root->transform()
                           : body.bones[static_cast<std::size_t>(planned.parent)]->transform();
    GameObject& bone = scene.CreateObject(planned.name, &under);
    bone.transform().SetLocalPosition(planned.localPosition);
    body.bones.push_back(&bone);
    // A socket has already been pushed to body.bones, or later indices would shift.
    if (!planned.physical) continue;

    Rigidbody& rigidbody = bone.AddComponent<Rigidbody>();
    rigidbody.mass = planned.mass;
    rigidbody.drag = options.drag;
    rigidbody.angularDrag = options.angularDrag;
    rigidbody.isKinematic = options.locked;
    rigidbody.useGravity = !options.locked;
    Collider& collider = AddCollider(bone, planned.shape);
    collider.center = planned.shapeCenter;
    collider.collisionGroup = options.collisionGroup;
  }

  for (const RagdollJointLayout& link : layout.joints) {
    const RagdollBone& child = layout.bones[static_cast<std::size_t>(link.bone)];
    GameObject& bone = *body.bones[static_cast<std::size_t>(link.bone)];
    RagdollJoint& joint = bone.AddComponent<RagdollJoint>();
    joint.kind = link.kind;
    joint.frame = link.frame;
    joint.swing = link.swing;
    joint.twist = link.twist;
    joint.low = link.low;
    joint.high = link.high;
    // A jointed bone must have a parent index of 0 or more to be looked up here.
    joint.SetConnectedBody(
        body.bones[static_cast<std::size_t>(child.parent)]->GetComponent<Rigidbody>());
  }

  // Added after the bones, so that its Awake has their rigid bodies to collect.
  body.controller = &body.root->AddComponent<RagdollController>();
  body.controller->Locked = options.locked;
  // The layout must contain the names looked up from here on: Find gives nullptr for an unknown
  // one and its result is used directly.
  body.pelvis = body.Find(names::kPelvis)->GetComponent<Rigidbody>();
  for (const char* name : {names::kUpperArmRight, names::kLowerArmRight, names::kHandRight}) {
    body.rightArm.push_back(&body.Find(name)->transform());
  }
  for (const char* name :
       {names::kUpperLegLeft, names::kLowerLegLeft, names::kUpperLegRight, names::kLowerLegRight}) {
    body.legs.push_back(body.Find(name)->GetComponent<Rigidbody>());
  }
  return body;
}

}  // namespace engine
