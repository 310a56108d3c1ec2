#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enum_names.h"
#include "data/enums.h"
#include "data/records.h"

// Parameters of the authored templates, as read from the content files. The template builders
// turn them into scene objects; the tables keep them so that nothing has to read JSON twice.
namespace game {

// Every model is built from primitives; no model files exist.
enum class PrimitiveShape : std::int32_t {
  Box = 0,
  Sphere = 1,
  Capsule = 2,
  Cylinder = 3,
  Cone = 4
};
RIPOSTE_ENUM_NAMES(PrimitiveShape, "Box", "Sphere", "Capsule", "Cylinder", "Cone");

// One primitive of a model, placed in its owner's frame.
struct ShapePart {
  PrimitiveShape Shape = PrimitiveShape::Box;
  glm::vec3 Size{1, 1, 1};      // full extents in units
  glm::vec3 Offset{0, 0, 0};    // centre
  glm::vec3 Rotation{0, 0, 0};  // Euler degrees
  game::Color Color{1, 1, 1, 1};
  float Glow = 0;  // in [0, 1]: light the part gives off in its own colour (flames, lanterns)
  float Halo = 0;  // in [0, 5]: width of the flickering glow drawn around a glowing part
};

struct WeaponParams {
  WeaponType Type = WeaponType::None;
  bool Rare = false;
  float Reach = 1;  // grip to tip along +y; the "Tip" child sits there
  float Mass = 1;   // of the loose weapon once dropped
  std::vector<ShapePart> Parts;
};

struct SkinParams {
  SkinType Type = SkinType::Blob;
  ShapePart Torso;
  ShapePart Head;
  float PelvisHeight = 0.9f;  // above the feet
  float SpineLength = 0.5f;
  float ArmLength = 0.8f;  // shoulder to hand, split evenly between the two arm bones
  float LegLength = 0.9f;  // hip to foot, split evenly between the two leg bones
  float LimbThickness = 0.18f;
  float Mass = 1;  // of the whole ragdoll, shared out by the builder
};

struct HatParams {
  HatTypes Type = HatTypes::None;
  std::vector<ShapePart> Parts;  // empty for None
};

enum class StageTheme : std::int32_t {
  Dungeon = 0,
  Forest = 1,
  Castle = 2,
  Fort = 3,
  Colosseum = 4,
  Graveyard = 5,
};
RIPOSTE_ENUM_NAMES(StageTheme, "Dungeon", "Forest", "Castle", "Fort", "Colosseum", "Graveyard");

// The colours a theme gives its stages and its sky.
struct ThemeLook {
  StageTheme Theme = StageTheme::Dungeon;
  game::Color Floor{1, 1, 1, 1};
  game::Color Wall{1, 1, 1, 1};
  game::Color SkyTop{1, 1, 1, 1};
  game::Color SkyBottom{1, 1, 1, 1};
};

// Stage coordinates are as seen in play: x to the right, y up from the floor's top, z away from
// the camera, relative to the stage's origin. The builder turns them into the stage's own frame,
// which the level flow rotates by -90 degrees when it places the stage.
struct StageParams {
  StageType Type = StageType::Tutorial;
  StageTheme Theme = StageTheme::Dungeon;
  glm::vec3 Size{16, 6, 8};  // floor width and depth; walls rise to Size.y
  float FloorThickness = 1;
  bool LeftWall = true;
  bool RightWall = true;
  float WallThickness = 0.5f;
  glm::vec3 PlayerSpot{0, 0, 0};
  glm::vec3 EnemySpot{0, 0, 0};
  glm::vec3 EnemySpawnLeft{0, 0, 0};
  glm::vec3 EnemySpawnRight{0, 0, 0};
  std::vector<ShapePart> Props;    // scenery
  std::optional<ShapePart> Chest;  // the PowerUp stage's chest, built as its first child
};

enum class EnemyKind : std::int32_t { Melee = 0, Archer = 1, Bomber = 2, Flyer = 3 };
RIPOSTE_ENUM_NAMES(EnemyKind, "Melee", "Archer", "Bomber", "Flyer");

struct MeleeParams {
  float DisarmChanceModifier = 1;
  SkinType Skin = SkinType::Blob;
  WeaponType Weapon = WeaponType::None;  // None: an unarmed enemy that neither hits nor walks
  int Attack = 0;                        // position in the attack table
  float AttackTimeOverride = 0;          // > 0 replaces the attack's duration
  float WalkSpeed = 1;
};

struct ArcherParams {
  float DisarmChanceModifier = 1;
  SkinType Skin = SkinType::Blob;
  float ShootSpeed = 1;   // seconds between a release and the next draw
  float ShootPower = 10;  // arrow speed, units per second
  game::Color BowColor{0.45f, 0.3f, 0.15f, 1};
};

struct BomberParams {
  SkinType Skin = SkinType::Blob;
  float ShootSpeed = 1;  // seconds between a throw and the next wind-up
};

struct FlyerParams {
  float Speed = 3;      // units per second
  float RotSpeed = 15;  // degrees per second
  ShapePart Body;
};

struct EnemyParams {
  std::string Name;  // what sections call it by
  int Damage = 10;
  int MaxHealth = 100;
  int GoldDrop = 10;
  float HeartDropModifier = 0;
  float Scale = 2.6728f;
  glm::vec3 HealthbarOffset{0, 3, 0};
  game::Color Color{1, 1, 1, 1};
  // Alternatives in EnemyKind order.
  std::variant<MeleeParams, ArcherParams, BomberParams, FlyerParams> Kind;

  EnemyKind kind() const { return static_cast<EnemyKind>(Kind.index()); }
};

}  // namespace game
