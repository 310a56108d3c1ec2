#include "combat/collision_groups.h"
#include "combat/player_controller.h"
#include "combat/player_movement.h"
#include "combat/weapon_tip.h"
#include "data/templates/template_library.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"

namespace game {
namespace {

constexpr float kFighterScale = 2.6728f;

constexpr float kFighterMass = 10;
// In the scaled root's space, like every length below. The shell stays wider than the body, so
// a blade swung at the depth of the enemies' swings (below) still lands on it. A flank box
// inside it gives it flat sides down to the feet: pressed against an enemy, a round shell would
// ride up onto it. Under it, a footing.
constexpr float kShellRadius = 0.35f;
constexpr float kShellHeight = 1.9f;
constexpr float kFlankDepth = 0.6f;
// The finger's box is measured in the pivot's space. Scaled down, it spans the lane in front of
// the fighter from an enemy's knees to above its head, and every point of it lies within the
// arm and blade's reach, so the tip is where the finger puts it. The enemies' recorded swings
// pass 0.376 behind their lane; the hand holds the blade half that way back (the fighter faces
// the camera, so back is -z here), where its tip meets their blades as well as their bodies and
// what flies at the fighter along the lane.
constexpr glm::vec3 kHandPivot{-0.2f, 0.2f, -0.188f};
constexpr float kHandPivotScale = 0.5f;
// At rest the blade stands up by the shoulder, out of the swings' way: a fighter who does
// nothing is not guarded.
constexpr glm::vec3 kHandStart{0.2f, 0.7f, 0};
constexpr float kPlayerWalkSpeed = 8;
constexpr float kShadowRadius = 0.6f;

}  // namespace

PlayerController& BuildFighter(engine::Scene& scene, const TemplateLibrary& templates,
                               SkinType skin) {
  engine::GameObject& root = scene.CreateObject("Player");
  root.SetTag("Player");
  // Bodies are authored small; the fighter stands as tall as the enemies, which scale alike.
  root.transform().SetLocalScale(kFighterScale);
  AddStandingBody(root, {kFighterMass, kShellRadius, kShellHeight}, kPlayerGroups);
  auto& flank = scene.CreateObject("Flank", &root.transform()).AddComponent<engine::BoxCollider>();
  flank.size = {2 * kShellRadius, kShellHeight, kFlankDepth};
  flank.center = glm::vec3(0, kShellHeight / 2, 0);
  AssignShellGroup(flank, kPlayerGroups);
  flank.collisionMask &= ~kPlayerGroups.shell;  // part of the same shell
  auto& joint = root.AddComponent<engine::FixedJoint>();
  root.AddComponent<engine::BlobShadow>(kShadowRadius);

  engine::GameObject& mesh = scene.CreateObject("Mesh", &root.transform());
  engine::GameObject& pivot = scene.CreateObject("HandPivot", &root.transform());
  pivot.transform().SetLocalPosition(kHandPivot);
  pivot.transform().SetLocalScale(kHandPivotScale);
  engine::GameObject& follower = scene.CreateObject("Follower", &pivot.transform());
  follower.transform().SetLocalPosition(kHandStart);
  engine::GameObject& tip =
      BuildWeaponTip(scene, root.transform(), follower.transform(), kPlayerGroups);

  auto& movement = root.AddComponent<PlayerMovement>();
  movement.Speed = kPlayerWalkSpeed;
  auto& controller = root.AddComponent<PlayerController>();
  controller.SkinData = templates.FindSkin(skin);
  controller.Mesh = mesh.transform();
  controller.FixedJoint = joint;
  controller.Tip = tip.transform();
  controller.Follower = follower.transform();
  controller.PlayerMovement = movement;
  return controller;
}

}  // namespace game
