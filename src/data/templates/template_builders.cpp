/*
 * Builds template objects for stages, weapons, skins and hats from their parameters. Each builder
 * creates a root named after the type, adds the data component, hangs parts and markers below it
 * and stores references to them in that component. Visible pieces go through BuildModelPart, which
 * records the part in a ModelPart component, while Child makes the plain joints and markers.
 */
#include "data/templates/template_builders.h"

#include "data/enum_names.h"

namespace game {
namespace {

engine::Transform& Child(engine::Scene& scene, std::string name, engine::Transform& parent,
                         glm::vec3 localPosition = glm::vec3(0)) {
  engine::GameObject& object = scene.CreateObject(std::move(name), &parent);
  object.transform().SetLocalPosition(localPosition);
  return object.transform();
}

void BuildParts(const std::vector<ShapePart>& parts, engine::Transform& parent,
                std::string_view name) {
  // All the parts of one list share a name, so they can't be told apart by it.
  for (const ShapePart& part : parts) BuildModelPart(part, parent, std::string(name));
}

ShapePart Box(glm::vec3 size, glm::vec3 offset, Color color) {
  ShapePart box;
  box.Size = size;
  box.Offset = offset;
  box.Color = color;
  return box;
}

// An end wall at x = side * (half the width), standing on the floor.
engine::GameObject& BuildWall(const StageParams& params, const ThemeLook& look, float side,
                              engine::Transform& layout, std::string name) {
  const glm::vec3 size(params.WallThickness, params.Size.y, params.Size.z);
  // With a width of 16 and a thickness of 1 the centre is at 8.5 on either side, so the inner face
  // meets the floor's edge at 8.
  const glm::vec3 centre(side * (params.Size.x + params.WallThickness) / 2, params.Size.y / 2, 0);
  return BuildModelPart(Box(size, centre, look.Wall), layout, std::move(name));
}

}  // namespace

engine::GameObject& BuildModelPart(const ShapePart& shape, engine::Transform& parent,
                                   std::string name) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(std::move(name), &parent);
  object.transform().SetLocalPosition(shape.Offset);
  object.transform().SetLocalEulerAngles(shape.Rotation);
  // The size becomes the object's scale, which children would inherit. Joints and markers are
  // therefore made with Child, and parts hang under those instead of under one another.
  object.transform().SetLocalScale(shape.Size);
  object.AddComponent<ModelPart>().Shape = shape;
  return object;
}

StageData& BuildStage(const StageParams& params, const ThemeLook& look, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  StageData& stage = root.AddComponent<StageData>();
  stage.Type = params.Type;
  // Created first: the power-up flow finds the chest as the stage's first child. The chest's
  // animator (with its "Open" state) comes with the animation layer.
  if (params.Chest) {
    // Works on a copy because the params are const. The turn maps (x, y, z) to (z, y, -x), so an
    // offset of (2, 0, 3) becomes (3, 0, -2).
    ShapePart chest = *params.Chest;
    // Into the root's frame, as the Layout pivot's +90 degree turn would place it.
    chest.Offset = glm::vec3(chest.Offset.z, chest.Offset.y, -chest.Offset.x);
    // Turning the offset moves the chest but doesn't face it, so its heading needs the same 90
    // degrees.
    chest.Rotation.y += 90;
    BuildModelPart(chest, root.transform(), "Chest");
  }
  engine::Transform& layout = Child(scene, "Layout", root.transform());
  // Everything below this pivot is placed in authored coordinates, and the turn is applied to all
  // of it at once.
  layout.SetLocalEulerAngles(glm::vec3(0, 90, 0));

  const glm::vec3 floorSize(params.Size.x, params.FloorThickness, params.Size.z);
  // Lowered by half its thickness, so the floor's top is at y = 0, where the walls stand.
  engine::GameObject& floor = BuildModelPart(
      Box(floorSize, glm::vec3(0, -params.FloorThickness / 2, 0), look.Floor), layout, "Mesh");
  stage.Mesh = floor;
  stage.MeshSize = floorSize;
  stage.PlayerSpot = Child(scene, "PlayerSpot", layout, params.PlayerSpot);
  stage.EnemySpot = Child(scene, "EnemySpot", layout, params.EnemySpot);
  stage.EnemySpawnLeft = Child(scene, "EnemySpawnLeft", layout, params.EnemySpawnLeft);
  stage.EnemySpawnRight = Child(scene, "EnemySpawnRight", layout, params.EnemySpawnRight);
  // A stage without a wall on one side leaves that reference as it was.
  if (params.LeftWall) stage.LeftWall = BuildWall(params, look, -1, layout, "LeftWall");
  if (params.RightWall) stage.RightWall = BuildWall(params, look, 1, layout, "RightWall");
  BuildParts(params.Props, Child(scene, "Props", layout), "Prop");
  return stage;
}

WeaponData& BuildWeapon(const WeaponParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  WeaponData& weapon = root.AddComponent<WeaponData>();
  weapon.Type = params.Type;
  weapon.Rare = params.Rare;
  weapon.Mass = params.Mass;
  BuildParts(params.Parts, root.transform(), "Model");
  // The weapon extends along +y from its root, so Reach is the tip's height above the origin.
  weapon.Tip = Child(scene, "Tip", root.transform(), glm::vec3(0, params.Reach, 0));
  return weapon;
}

SkinData& BuildSkin(const SkinParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  SkinData& skin = root.AddComponent<SkinData>();
  skin.Type = params.Type;
  const float limb = params.LimbThickness;
  // Makes a joint with its capsule as a separate child. The capsule is shifted down by half its
  // length, so it hangs from the joint, and the joint stays unscaled for the next bone. std::ref
  // lets the lambda hand back the transform itself, since a plain return would deduce a copy.
  const auto bone = [&](std::string name, engine::Transform& parent, glm::vec3 at, float length) {
    engine::Transform& t = Child(scene, name, parent, at);
    ShapePart shape;
    shape.Shape = PrimitiveShape::Capsule;
    shape.Size = glm::vec3(limb, length, limb);
    shape.Offset = glm::vec3(0, -length / 2, 0);
    BuildModelPart(shape, t, name + "Model");
    return std::ref(t);
  };

  engine::Transform& pelvis = Child(scene, "Pelvis", root.transform(), {0, params.PelvisHeight, 0});
  engine::Transform& spine = Child(scene, "Spine", pelvis);
  ShapePart torso = params.Torso;
  // Replaces the authored offset: the torso is centred halfway up the spine, whatever its own
  // height.
  torso.Offset = glm::vec3(0, params.SpineLength / 2, 0);
  BuildModelPart(torso, spine, "Torso");
  // The joint is the head's centre, half a head above the spine's end: a spine of 0.5 and a head
  // of 0.4 put it at 0.7. The head's shape therefore needs no offset.
  engine::Transform& head =
      Child(scene, "Head", spine, {0, params.SpineLength + params.Head.Size.y / 2, 0});
  ShapePart headShape = params.Head;
  headShape.Offset = glm::vec3(0);
  BuildModelPart(headShape, head, "HeadModel");
  // Shares the torso's centre and is 15% larger, so it encloses the torso. It starts inactive.
  engine::GameObject& armor = BuildModelPart(
      Box(params.Torso.Size * 1.15f, torso.Offset, Color(0.55f, 0.6f, 0.7f, 1)), spine, "Armor");
  armor.SetActive(false);
  skin.Pelvis = pelvis;
  skin.Head = head;
  skin.Armor = armor;

  // The weapon arm hangs from the right shoulder; the chain runs shoulder to hand.
  const float half = params.ArmLength / 2;
  // Sits on the torso's +x side, at 85% of the spine's length.
  engine::Transform& shoulder =
      Child(scene, "Shoulder", spine, {params.Torso.Size.x / 2, params.SpineLength * 0.85f, 0});
  engine::Transform& upperArm = bone("UpperArm", shoulder, glm::vec3(0), half);
  engine::Transform& foreArm = bone("ForeArm", upperArm, {0, -half, 0}, half);
  engine::Transform& hand = Child(scene, "Hand", foreArm, {0, -half, 0});
  skin.WeaponSlot = Child(scene, "WeaponSlot", hand);
  // Ordered from the root of the arm outwards, each entry the parent of the next. The weapon slot
  // is not part of the chain.
  skin.IKBones = {shoulder, upperArm, foreArm, hand};

  // Thigh and shin each take half the leg, so the leg ends at PelvisHeight - LegLength and meets
  // the root's level only when the two are equal.
  const float thigh = params.LegLength / 2;
  const float hip = params.Torso.Size.x / 4;
  // LegBones ends up as left thigh, left shin, right thigh, right shin. A torso 0.4 wide puts the
  // hips at -0.1 and 0.1.
  for (const auto& [side, x] : {std::pair{"Left", -hip}, std::pair{"Right", hip}}) {
    engine::Transform& upper = bone(std::string(side) + "Thigh", pelvis, {x, 0, 0}, thigh);
    engine::Transform& lower = bone(std::string(side) + "Shin", upper, {0, -thigh, 0}, thigh);
    skin.LegBones.push_back(upper);
    skin.LegBones.push_back(lower);
  }
  return skin;
}

HatData& BuildHat(const HatParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  HatData& hat = root.AddComponent<HatData>();
  hat.Type = params.Type;
  // Part offsets are relative to the hat's root, which stays the origin for the whole model.
  BuildParts(params.Parts, root.transform(), "Model");
  return hat;
}

}  // namespace game
