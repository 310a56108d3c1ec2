// attacks.json and enemies.json: the recorded attack paths and the enemy templates.
#include "data/content/content_readers.h"

namespace game {
namespace {

// An enemy's numbers: a kill's reward and a hit's damage stay far inside an int after the
// chapter scaling, and sizes, speeds and masses stay ones the physics can step.
constexpr int kMostHealth = 100'000;
constexpr int kMostDamage = 100'000;
constexpr int kMostGold = 100'000;
constexpr float kMostModifier = 100;
// Lower bound of ShootSpeed for archers and bombers, so an authored 0 is refused.
constexpr float kShortestTime = 0.01f;  // seconds
constexpr float kLongestTime = 600;
constexpr float kFastest = 1'000;  // units per second
constexpr float kSmallestScale = 0.01f;
constexpr float kLargestScale = 100;

// Reads one path and its duration. The two checks at the end run only when both fields were read,
// so they judge authored values and not the defaults that a failed read leaves behind.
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

// A skin name can be a valid enumerator and still have no row in the table, so the name check
// alone is not enough. The skins must already be loaded when this runs.
void ExpectSkin(const JsonCursor& enemy, SkinType skin, const GameContent& content) {
  if (!enemy.failed() && !content.Tables.SkinDb.Find(skin)) {
    enemy.Field("Skin").Fail("no such body in " + std::string(ContentFileNames::kSkins));
  }
}

MeleeParams ReadMelee(const JsonCursor& enemy, const GameContent& content) {
  // The common fields and those of the kind sit in one flat object, so the list has to name both.
  // A new common field must be added to the list of each of the four kinds, or enemies of the kind
  // left out will be reported for an unknown field.
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "DisarmChanceModifier", "Skin", "Weapon",
                      "Attack", "AttackTimeOverride", "WalkSpeed"});
  MeleeParams melee;
  melee.DisarmChanceModifier = enemy.GetIn<float>("DisarmChanceModifier", 0, kMostModifier);
  melee.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, melee.Skin, content);
  melee.Weapon = enemy.Get<WeaponType>("Weapon");
  // None passes without a lookup, because the weapons table refuses a row of that type and the
  // search could not find it.
  if (!enemy.failed() && melee.Weapon != WeaponType::None &&
      !content.Tables.WeaponDb.Find(melee.Weapon)) {
    enemy.Field("Weapon").Fail("no such weapon in " + std::string(ContentFileNames::kWeapons));
  }
  melee.Attack = enemy.Get<int>("Attack");
  const auto attackCount = static_cast<int>(content.Tables.AttackDb.Data.size());
  // Attack is a position in the attacks table, counted from 0: with 4 attacks loaded, 3 is
  // accepted while 4 and -1 are reported. Reordering that table therefore changes which path an
  // enemy uses.
  if (!enemy.failed() && (melee.Attack < 0 || melee.Attack >= attackCount)) {
    enemy.Field("Attack").Fail("no attack at this position in " +
                               std::string(ContentFileNames::kAttacks));
  }
  // When the field is absent the struct's own default is kept and is not checked against the
  // range. The same holds for the other optional numbers read with GetOrIn.
  melee.AttackTimeOverride =
      enemy.GetOrIn<float>("AttackTimeOverride", melee.AttackTimeOverride, 0, kLongestTime);
  melee.WalkSpeed = enemy.GetOrIn<float>("WalkSpeed", melee.WalkSpeed, 0, kFastest);
  return melee;
}

ArcherParams ReadArcher(const JsonCursor& enemy, const GameContent& content) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "DisarmChanceModifier", "Skin",
                      "ShootSpeed", "ShootPower", "BowColor"});
  ArcherParams archer;
  archer.DisarmChanceModifier = enemy.GetIn<float>("DisarmChanceModifier", 0, kMostModifier);
  archer.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, archer.Skin, content);
  archer.ShootSpeed =
      enemy.GetOrIn<float>("ShootSpeed", archer.ShootSpeed, kShortestTime, kLongestTime);
  // ShootPower has no fallback: leaving it out is a fault, while ShootSpeed and BowColor may be
  // omitted.
  archer.ShootPower = enemy.GetIn<float>("ShootPower", 0, kFastest);
  archer.BowColor = enemy.GetOr<Color>("BowColor", archer.BowColor);
  return archer;
}

BomberParams ReadBomber(const JsonCursor& enemy, const GameContent& content) {
  // DisarmChanceModifier is not in this list, so a bomber that carries it is reported for an
  // unknown field.
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "Skin", "ShootSpeed"});
  BomberParams bomber;
  bomber.Skin = enemy.Get<SkinType>("Skin");
  ExpectSkin(enemy, bomber.Skin, content);
  bomber.ShootSpeed =
      enemy.GetOrIn<float>("ShootSpeed", bomber.ShootSpeed, kShortestTime, kLongestTime);
  return bomber;
}

// A flyer has its own Body part in place of a skin, so it needs no table lookup and a Skin field
// is refused.
FlyerParams ReadFlyer(const JsonCursor& enemy) {
  enemy.ExpectFields({"Name", "Kind", "Damage", "MaxHealth", "GoldDrop", "HeartDropModifier",
                      "Scale", "HealthbarOffset", "Color", "Speed", "RotSpeed", "Body"});
  FlyerParams flyer;
  flyer.Speed = enemy.GetOrIn<float>("Speed", flyer.Speed, 0, kFastest);
  // The upper bound equals the limit that each content float already has, so only the lower bound
  // of 0 narrows the range here.
  flyer.RotSpeed = enemy.GetOrIn<float>("RotSpeed", flyer.RotSpeed, 0, kLargestContentReal);
  flyer.Body = ReadShapePart(enemy.Field("Body"));
  return flyer;
}

// Reads the fields shared by all kinds first, then lets Kind choose the reader for the rest. The
// kind's reader also runs the unknown-field check on the whole object, so a field that belongs to
// another kind is a fault.
EnemyParams ReadEnemy(const JsonCursor& enemy, const GameContent& content) {
  EnemyParams params;
  params.Name = enemy.Get<std::string>("Name");
  if (!enemy.failed() && params.Name.empty()) enemy.Field("Name").Fail("must not be empty");
  params.Damage = enemy.GetIn<int>("Damage", 0, kMostDamage);
  params.MaxHealth = enemy.Get<int>("MaxHealth");
  // Zero and negative health get their own message before the range check. As only the first fault
  // is kept, 0 gives "must be greater than 0", while 200000 gets past this test and is reported as
  // outside [1, 100000].
  if (!enemy.failed() && params.MaxHealth <= 0) {
    enemy.Field("MaxHealth").Fail("must be greater than 0");
  }
  enemy.Field("MaxHealth").InRange(params.MaxHealth, 1, kMostHealth);
  params.GoldDrop = enemy.GetIn<int>("GoldDrop", 0, kMostGold);
  params.HeartDropModifier =
      enemy.GetOrIn<float>("HeartDropModifier", params.HeartDropModifier, 0, kMostModifier);
  params.Scale = enemy.GetOrIn<float>("Scale", params.Scale, kSmallestScale, kLargestScale);
  params.HealthbarOffset = enemy.GetOr<glm::vec3>("HealthbarOffset", params.HealthbarOffset);
  params.Color = enemy.Get<Color>("Color");
  // After a fault this yields the enumeration's zero value. If that matches a case, its reader
  // still runs, but it reports nothing more and the result is dropped with the failed load.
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
  // The readers look up skins, weapons and attacks in `content` while the list is being built;
  // Enemies itself is assigned only once the whole list has been read.
  content.Enemies = list.Map([&](const JsonCursor& enemy) { return ReadEnemy(enemy, content); });
  // FindEnemy returns the first match, so a second template with the same name could never be
  // reached.
  ExpectUniqueKeys(
      list, content.Enemies, [](auto& e) { return e.Name; }, "Name");
}

}  // namespace game
