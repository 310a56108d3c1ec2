#include <glm/gtc/quaternion.hpp>

#include "data/enum_names.h"
#include "data/templates/shape_parts.h"
#include "data/templates/stage_backdrop.h"
#include "data/templates/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

// The level flow turns a placed stage by this much about the vertical axis, in its own frame.
constexpr float kPlacedYaw = -90;

// A static box: the floor and the end walls stop bodies, coins and the fighter.
void AddStaticBox(engine::MeshRenderer& renderer) {
  auto& box = renderer.gameObject().AddComponent<engine::BoxCollider>();
  box.size = renderer.size;
  box.collisionGroup = kStageCollisionGroup;
}

// An end wall at x = side * (half the width), standing on the floor, with a coping on top.
engine::GameObject& BuildWall(const StageParams& params, const ThemeLook& look, float side,
                              engine::Transform& layout, std::string name) {
  const float height = params.Size.y + params.FloorThickness;
  const glm::vec3 size(params.WallThickness, height, params.Size.z);
  const glm::vec3 centre(side * (params.Size.x + params.WallThickness) / 2,
                         height / 2 - params.FloorThickness, 0);
  engine::MeshRenderer& wall =
      BuildShape(Part(PrimitiveShape::Box, size, centre, look.Wall), layout, std::move(name));
  AddStaticBox(wall);
  const glm::vec3 coping(params.WallThickness + 0.2f, 0.25f, params.Size.z + 0.2f);
  BuildShape(
      Part(PrimitiveShape::Box, coping, {0, height / 2, 0}, {glm::vec3(look.Wall) * 1.2f, 1}),
      wall.transform(), "Coping");
  return wall.gameObject();
}

// The power-up room's chest: a box with gold bands whose "Lid" turns open about its back edge,
// showing the glowing treasure on the base that the closed lid hides. The chest's own +z faces the
// camera.
void BuildChest(const ShapePart& authored, engine::Transform& stageRoot) {
  engine::Transform& chest = BuildPivot("Chest", stageRoot);
  // Into the root's frame, as the Layout pivot's turn would place it, then faced to the camera.
  const glm::quat layoutTurn = engine::EulerToQuat({0, -kPlacedYaw, 0});
  chest.SetLocalPosition(layoutTurn * authored.Offset);
  chest.SetLocalRotation(layoutTurn *
                         engine::EulerToQuat(authored.Rotation + glm::vec3(0, 180, 0)));

  const glm::vec3 size = authored.Size;
  const Color wood{glm::vec3(authored.Color) * 0.62f, 1};
  const Color gold = authored.Color;
  const float baseHeight = size.y * 0.62f;
  const float baseTop = -size.y / 2 + baseHeight;
  BuildShape(Part(PrimitiveShape::Box, {size.x, baseHeight, size.z},
                  {0, baseTop - baseHeight / 2, 0}, wood),
             chest, "Base");
  BuildShape(Part(PrimitiveShape::Box, {size.x * 0.86f, 0.04f, size.z * 0.86f},
                  {0, baseTop + 0.01f, 0}, {1, 0.85f, 0.3f, 1}, glm::vec3(0), 0.8f),
             chest, "Treasure");
  for (const float x : {-0.3f, 0.3f}) {
    BuildShape(Part(PrimitiveShape::Box, {0.1f, baseHeight + 0.02f, size.z + 0.04f},
                    {x * size.x, baseTop - baseHeight / 2, 0}, gold),
               chest, "Band");
  }
  BuildShape(
      Part(PrimitiveShape::Box, {0.18f, 0.22f, 0.06f}, {0, baseTop - 0.12f, size.z / 2}, gold),
      chest, "Lock");

  const float lidHeight = size.y - baseHeight;
  engine::Transform& lid = BuildPivot("Lid", chest, {0, baseTop, -size.z / 2});
  BuildShape(
      Part(PrimitiveShape::Box, {size.x, lidHeight, size.z}, {0, lidHeight / 2, size.z / 2}, wood),
      lid, "LidBoard");
  BuildShape(Part(PrimitiveShape::Box, {size.x + 0.04f, 0.08f, size.z + 0.04f},
                  {0, lidHeight, size.z / 2}, gold),
             lid, "LidRim");

  auto& animator = chest.gameObject().AddComponent<engine::Animator>();
  animator.states = {"Open"};
  animator.defaultState.clear();
}

}  // namespace

StageData& BuildStage(const StageParams& params, const ThemeLook& look, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  root.transform().SetLocalEulerAngles({0, kPlacedYaw, 0});
  StageData& stage = root.AddComponent<StageData>();
  stage.Type = params.Type;
  // Created first: the power-up flow finds the chest as the stage's first child.
  if (params.Chest) BuildChest(*params.Chest, root.transform());
  engine::Transform& layout = BuildPivot("Layout", root.transform());
  layout.SetLocalEulerAngles({0, -kPlacedYaw, 0});

  const glm::vec3 floorSize(params.Size.x, params.FloorThickness, params.Size.z);
  engine::MeshRenderer& floor = BuildShape(
      Part(PrimitiveShape::Box, floorSize, {0, -params.FloorThickness / 2, 0}, look.Floor), layout,
      "Mesh");
  floor.receivesBlobShadows = true;
  AddStaticBox(floor);
  stage.Mesh = floor;
  stage.PlayerSpot = BuildPivot("PlayerSpot", layout, params.PlayerSpot);
  stage.EnemySpot = BuildPivot("EnemySpot", layout, params.EnemySpot);
  stage.EnemySpawnLeft = BuildPivot("EnemySpawnLeft", layout, params.EnemySpawnLeft);
  stage.EnemySpawnRight = BuildPivot("EnemySpawnRight", layout, params.EnemySpawnRight);
  if (params.LeftWall) stage.LeftWall = BuildWall(params, look, -1, layout, "LeftWall");
  if (params.RightWall) stage.RightWall = BuildWall(params, look, 1, layout, "RightWall");
  engine::Transform& props = BuildPivot("Props", layout);
  for (const ShapePart& prop : params.Props) BuildShape(prop, props, "Prop");
  BuildStageBackdrop(params, look, layout);
  return stage;
}

}  // namespace game
