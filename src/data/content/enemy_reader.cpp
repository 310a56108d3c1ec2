// attacks.json and enemies.json: the recorded attack paths and the enemy templates.
#include "data/content/content_readers.h"

namespace game {
namespace {

RecordedAttackData ReadAttack(const JsonCursor& attack) {
  attack.ExpectFields({"Positions", "TimeToComplete"});
  RecordedAttackData data;
  data.Positions =
      attack.Field("Positions").Map([](const JsonCursor& p) { return p.As<glm::vec3>(); });
  data.TimeToComplete = attack.Get<float>("TimeToComplete");
  if (attack.failed()) return data;
  if (data.Positions.size() < 2) {
    attack.Field("Positions").Fail("a path needs at least 2 points");
  } else if (!(data.TimeToComplete > 0)) {
    attack.Field("TimeToComplete").Fail("must be greater than 0");
  }
  return data;
}

void ExpectSkin(const JsonCursor& enemy, SkinType skin, const GameContent& content) {
  if (!enemy.failed() && !content.Tables.SkinDb.Find(skin)) {
    enemy.Field("Skin").Fail("no such body in " + std::string(ContentFileNames::kSkins));
  }
}

MeleeParams ReadMelee(const JsonCursor& enemy, const GameContent& content) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "DisarmChanceModifier", "Skin", "Weapon",
                      "Attack", "AttackTimeOverride", "WalkSpeed"});
  MeleeParams melee;
  melee.DisarmChanceModifier = enemy.Get<float>("DisarmChanceModifier");
  melee.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, melee.Skin, content);
  melee.Weapon = enemy.Get<WeaponType>("Weapon");
  if (!enemy.failed() && melee.Weapon != WeaponType::None &&
      !content.Tables.WeaponDb.Find(melee.Weapon)) {
    enemy.Field("Weapon").Fail("no such weapon in " + std::string(ContentFileNames::kWeapons));
  }
  melee.Attack = enemy.Get<int>("Attack");
  const auto attackCount = static_cast<int>(content.Tables.AttackDb.Data.size());
  if (!enemy.failed() && (melee.Attack < 0 || melee.Attack >= attackCount)) {
    enemy.Field("Attack").Fail("no attack at this position in " +
                               std::string(ContentFileNames::kAttacks));
  }
  melee.AttackTimeOverride = enemy.GetOr<float>("AttackTimeOverride", melee.AttackTimeOverride);
  melee.WalkSpeed = enemy.GetOr<float>("WalkSpeed", melee.WalkSpeed);
  return melee;
}

ArcherParams ReadArcher(const JsonCursor& enemy, const GameContent& content) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "DisarmChanceModifier", "Skin",
                      "ShootSpeed", "ShootPower", "ArrowDamage", "BowColor"});
  ArcherParams archer;
  archer.DisarmChanceModifier = enemy.Get<float>("DisarmChanceModifier");
  archer.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, archer.Skin, content);
  archer.ShootSpeed = enemy.GetOr<float>("ShootSpeed", archer.ShootSpeed);
  archer.ShootPower = enemy.Get<float>("ShootPower");
  archer.ArrowDamage = enemy.Get<int>("ArrowDamage");
  archer.BowColor = enemy.GetOr<Color>("BowColor", archer.BowColor);
  return archer;
}

BomberParams ReadBomber(const JsonCursor& enemy, const GameContent& content) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "Skin", "ShootSpeed", "BombDamage",
                      "BombMass"});
  BomberParams bomber;
  bomber.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, bomber.Skin, content);
  bomber.ShootSpeed = enemy.GetOr<float>("ShootSpeed", bomber.ShootSpeed);
  bomber.BombDamage = enemy.Get<int>("BombDamage");
  bomber.BombMass = enemy.GetOr<float>("BombMass", bomber.BombMass);
  return bomber;
}

FlyerParams ReadFlyer(const JsonCursor& enemy) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "Speed", "RotSpeed", "Body"});
  FlyerParams flyer;
  flyer.Speed = enemy.GetOr<float>("Speed", flyer.Speed);
  flyer.RotSpeed = enemy.GetOr<float>("RotSpeed", flyer.RotSpeed);
  flyer.Body = ReadShapePart(enemy.Field("Body"));
  return flyer;
}

EnemyParams ReadEnemy(const JsonCursor& enemy, const GameContent& content) {
  EnemyParams params;
  params.Name = enemy.Get<std::string>("Name");
  if (!enemy.failed() && params.Name.empty()) enemy.Field("Name").Fail("must not be empty");
  params.Damage = enemy.Get<int>("Damage");
  params.MaxHealth = enemy.Get<int>("MaxHealth");
  if (!enemy.failed() && params.MaxHealth <= 0) {
    enemy.Field("MaxHealth").Fail("must be greater than 0");
  }
  params.GoldDrop = enemy.Get<int>("GoldDrop");
  params.HeartDropModifier = enemy.GetOr<float>("HeartDropModifier", params.HeartDropModifier);
  params.Scale = enemy.GetOr<float>("Scale", params.Scale);
  params.HealthbarOffset = enemy.GetOr<glm::vec3>("HealthbarOffset", params.HealthbarOffset);
  params.Color = enemy.Get<Color>("Color");
  switch (enemy.Get<EnemyKind>("Kind")) {
    case EnemyKind::Melee:
      params.Kind = ReadMelee(enemy, content);
      break;
    case EnemyKind::Archer:
      params.Kind = ReadArcher(enemy, content);
      break;
    case EnemyKind::Bomber:
      params.Kind = ReadBomber(enemy, content);
      break;
    case EnemyKind::Flyer:
      params.Kind = ReadFlyer(enemy);
      break;
  }
  return params;
}

}  // namespace

void ReadAttacks(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Attacks"});
  const JsonCursor list = root.Field("Attacks");
  content.Tables.AttackDb.Data = list.Map(ReadAttack);
  // A melee opponent of a duel draws its attack from the whole table.
  if (!list.failed() && content.Tables.AttackDb.Data.empty()) list.Fail("needs at least 1 attack");
}

void ReadEnemies(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Enemies"});
  const JsonCursor list = root.Field("Enemies");
  content.Enemies = list.Map([&](const JsonCursor& enemy) { return ReadEnemy(enemy, content); });
  ExpectUniqueKeys(
      list, content.Enemies, [](auto& e) { return e.Name; }, "Name");
}

}  // namespace game
