#pragma once

#include <vector>

#include "data/enums.h"
#include "data/template_params.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

// The components that mark template roots and name their parts. Physics bodies, colliders,
// renderers and animators are added to these same objects by the physics and rendering
// builders; each field below that stands in for one of them says so.
namespace game {

// One primitive of a model; its object's local placement and scale are the shape's offset,
// rotation and size, so a unit primitive drawn there is the part. The rendering layer turns
// every ModelPart into a mesh renderer; until then it is the shape's description only.
class ModelPart : public engine::Component {
 public:
  ShapePart Shape;
};

class StageData : public engine::Component {
 public:
  StageType Type = StageType::Tutorial;
  // The floor: its bounds give the stage's size (its renderer, once rendering adds one).
  engine::Ref<engine::GameObject> Mesh;
  glm::vec3 MeshSize{0, 0, 0};  // the floor's extents as seen in play (x is the width)
  engine::Ref<engine::Transform> PlayerSpot;
  engine::Ref<engine::Transform> EnemySpot;
  engine::Ref<engine::Transform> EnemySpawnLeft;
  engine::Ref<engine::Transform> EnemySpawnRight;
  engine::Ref<engine::GameObject> LeftWall;   // may be empty
  engine::Ref<engine::GameObject> RightWall;  // may be empty
};

class WeaponData : public engine::Component {
 public:
  WeaponType Type = WeaponType::None;
  engine::Ref<engine::Transform> Tip;
  bool Rare = false;
  float Mass = 1;  // for the rigid body the physics builder adds to the root
};

class SkinData : public engine::Component {
 public:
  SkinType Type = SkinType::Blob;
  engine::Ref<engine::Transform> Pelvis;  // the physics builder gives it the pelvis body
  engine::Ref<engine::Transform> Head;
  std::vector<engine::Ref<engine::Transform>> IKBones;   // arm chain, shoulder to hand
  std::vector<engine::Ref<engine::Transform>> LegBones;  // left thigh, left shin, right ...
  engine::Ref<engine::Transform> WeaponSlot;
  engine::Ref<engine::GameObject> Armor;  // shown while the fighter has armour
};

class HatData : public engine::Component {
 public:
  HatTypes Type = HatTypes::None;
};

}  // namespace game
