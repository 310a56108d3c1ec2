#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "data/enums.h"
#include "data/template_params.h"
#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

// The components that mark template roots and name the parts the game reaches for. Every
// reference points inside its own template, so a clone's references point inside the clone.
namespace game {

// The collision group of a stage's floor and walls. They meet everything; a footing, which
// holds a body on the stage, meets only them.
inline constexpr std::uint32_t kStageCollisionGroup = 1u << 6;

class StageData : public engine::Component {
 public:
  StageType Type = StageType::Tutorial;
  // The floor: its bounds give the stage's size, on a template as on a placed stage.
  engine::Ref<engine::MeshRenderer> Mesh;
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
  // On the root: kinematic and weightless while held; a dropped weapon turns them on.
  engine::Ref<engine::Collider> Collider;
  engine::Ref<engine::Rigidbody> Rb;
};

// A body: a ragdoll whose bones carry rigid visual parts. The body's own colour and the damage
// flash go on every part of the skin (torso, head, limbs) but not on the eyes or the armour.
class SkinData : public engine::Component {
 public:
  SkinType Type = SkinType::Blob;
  engine::Ref<engine::Rigidbody> Pelvis;
  engine::Ref<engine::Transform> Head;  // the head bone; hats go under it, big heads scale it
  std::vector<engine::Ref<engine::Transform>> IKBones;  // weapon arm, shoulder to hand
  // Left upper, left lower, right upper, right lower: entries 1 and 3 are the kicked shins.
  std::vector<engine::Ref<engine::Rigidbody>> LegBones;
  engine::Ref<engine::Transform> WeaponSlot;                     // under the hand
  engine::Ref<engine::MeshRenderer> MeshRenderer;                // the torso, the body's main part
  std::vector<engine::Ref<engine::MeshRenderer>> BodyRenderers;  // every skin-coloured part
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::GameObject> Armor;  // shown while the fighter has armour

  // Material calls on every skin-coloured part, as the game makes them on one renderer's
  // material: SetColor("_BaseColor", c) recolours the body, EnableKeyword("_EMISSION") with
  // SetColor("_EmissionColor", white) then black flashes it.
  void SetColor(std::string_view property, glm::vec4 color);
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
};

class HatData : public engine::Component {
 public:
  HatTypes Type = HatTypes::None;
};

}  // namespace game
