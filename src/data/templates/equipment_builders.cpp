#include <algorithm>

#include "data/enum_names.h"
#include "data/templates/shape_parts.h"
#include "data/templates/template_builders.h"

namespace game {
namespace {

// Hats are authored around the head's centre; a head's centre sits about this far above the
// neck, where the head bone they are worn under has its origin.
constexpr float kHeadCentreAboveNeck = 0.1f;

// A blade or shaft as thin as authored is a pixel wide at 540x960 and a parry cannot be read; it
// is drawn at least this thick across. Its collider keeps the authored size: that is gameplay.
constexpr float kMinDrawnThickness = 0.035f;
constexpr float kLongPart = 0.25f;  // a part at least this long is a blade or a shaft

void BuildModel(const std::vector<ShapePart>& parts, engine::Transform& root) {
  for (const ShapePart& part : parts) BuildShape(part, root, "Model");
}

ShapePart DrawnThickEnough(ShapePart part) {
  if (part.Size.y >= kLongPart) {
    part.Size.x = std::max(part.Size.x, kMinDrawnThickness);
    part.Size.z = std::max(part.Size.z, kMinDrawnThickness);
  }
  return part;
}

void BuildWeaponModel(const std::vector<ShapePart>& parts, engine::Transform& root) {
  for (const ShapePart& part : parts) BuildShape(DrawnThickEnough(part), root, "Model");
}

}  // namespace

WeaponData& BuildWeapon(const WeaponParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  WeaponData& weapon = root.AddComponent<WeaponData>();
  weapon.Type = params.Type;
  weapon.Rare = params.Rare;
  BuildWeaponModel(params.Parts, root.transform());
  weapon.Tip = BuildPivot("Tip", root.transform(), {0, params.Reach, 0});

  // Held weapons move with the hand and touch nothing: the tip does the fighting, and a solid
  // blade would shove its own wielder. A dropped one is switched to a falling, solid body.
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = params.Mass;
  body.isKinematic = true;
  body.useGravity = false;
  weapon.Rb = body;
  const PartsBox box = BoxAround(params.Parts);
  auto& collider = root.AddComponent<engine::BoxCollider>();
  collider.center = (box.min + box.max) / 2.0f;
  collider.size = glm::max(box.max - box.min, glm::vec3(0.02f));
  collider.SetEnabled(false);
  weapon.Collider = collider;
  return weapon;
}

HatData& BuildHat(const HatParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(std::string(EnumName(params.Type)));
  root.transform().SetLocalPosition({0, kHeadCentreAboveNeck, 0});
  HatData& hat = root.AddComponent<HatData>();
  hat.Type = params.Type;
  BuildModel(params.Parts, root.transform());
  return hat;
}

}  // namespace game
