// Weapons, bodies and hats, and the primitive parts their models are made of.
#include "data/content/content_readers.h"

namespace game {
namespace {

// Table position that the first weapon offer always shows; it must be a rare weapon or the
// common offer could show the same weapon twice.
constexpr std::size_t kFirstOfferedWeapon = 9;

// Written as a negated comparison so that NaN would be refused along with zero and negative
// values.
void ExpectPositive(const JsonCursor& field, float value) {
  if (!field.failed() && !(value > 0)) field.Fail("must be greater than 0");
}

// Reads an optional number that must be above 0 when it is given. The fallback is returned
// unchecked, and the Has test is needed because asking for the field of an absent key would report
// it as missing.
float PositiveFloat(const JsonCursor& object, std::string_view key, float fallback) {
  const float value = object.GetOr<float>(key, fallback);
  if (object.Has(key)) ExpectPositive(object.Field(key), value);
  return value;
}

WeaponParams ReadWeapon(const JsonCursor& weapon) {
  weapon.ExpectFields({"Type", "Rare", "Reach", "Mass", "Parts"});
  WeaponParams params;
  params.Type = weapon.Get<WeaponType>("Type");
  params.Rare = weapon.GetOr<bool>("Rare", false);
  params.Reach = PositiveFloat(weapon, "Reach", params.Reach);
  params.Mass = PositiveFloat(weapon, "Mass", params.Mass);
  params.Parts = ReadShapeParts(weapon.Field("Parts"));
  // An empty array is valid to ReadShapeParts, so a weapon has to refuse it here.
  if (!weapon.failed() && params.Parts.empty()) weapon.Field("Parts").Fail("a weapon needs parts");
  return params;
}

// Torso and Head are required, since Field reports them when absent. The measurements and the mass
// are optional and keep the defaults of SkinParams.
SkinParams ReadSkin(const JsonCursor& skin) {
  skin.ExpectFields({"Type", "Torso", "Head", "PelvisHeight", "SpineLength", "ArmLength",
                     "LegLength", "LimbThickness", "Mass"});
  SkinParams params;
  params.Type = skin.Get<SkinType>("Type");
  params.Torso = ReadShapePart(skin.Field("Torso"));
  params.Head = ReadShapePart(skin.Field("Head"));
  params.PelvisHeight = PositiveFloat(skin, "PelvisHeight", params.PelvisHeight);
  params.SpineLength = PositiveFloat(skin, "SpineLength", params.SpineLength);
  params.ArmLength = PositiveFloat(skin, "ArmLength", params.ArmLength);
  params.LegLength = PositiveFloat(skin, "LegLength", params.LegLength);
  params.LimbThickness = PositiveFloat(skin, "LimbThickness", params.LimbThickness);
  params.Mass = PositiveFloat(skin, "Mass", params.Mass);
  return params;
}

HatParams ReadHat(const JsonCursor& hat) {
  hat.ExpectFields({"Type", "Parts"});
  HatParams params;
  params.Type = hat.Get<HatTypes>("Type");
  // Unlike a weapon, a hat may have an empty Parts list, though the field itself must be present.
  params.Parts = ReadShapeParts(hat.Field("Parts"));
  return params;
}

}  // namespace

ShapePart ReadShapePart(const JsonCursor& part) {
  part.ExpectFields({"Shape", "Size", "Offset", "Rotation", "Color", "Glow", "Halo"});
  ShapePart shape;
  shape.Shape = part.Get<PrimitiveShape>("Shape");
  shape.Size = part.Get<glm::vec3>("Size");
  // Each axis is checked through its own element, so the fault names the exact number: a Size of
  // [1, 0, 2] is reported at a path ending in ".Size[1]".
  for (int axis = 0; axis < 3 && !part.failed(); ++axis) {
    ExpectPositive(part.Field("Size").Element(static_cast<std::size_t>(axis)), shape.Size[axis]);
  }
  shape.Offset = part.GetOr<glm::vec3>("Offset", shape.Offset);
  shape.Rotation = part.GetOr<glm::vec3>("Rotation", shape.Rotation);
  shape.Color = part.GetOr<Color>("Color", shape.Color);
  shape.Glow = part.GetOr<float>("Glow", shape.Glow);
  // Both ends are allowed: 1 is accepted and 1.5 is reported.
  if (!part.failed() && !(shape.Glow >= 0 && shape.Glow <= 1)) {
    part.Field("Glow").Fail("must lie in [0, 1]");
  }
  shape.Halo = part.GetOr<float>("Halo", shape.Halo);
  if (!part.failed() && !(shape.Halo >= 0 && shape.Halo <= 5)) {
    part.Field("Halo").Fail("must lie in [0, 5]");
  }
  return shape;
}

std::vector<ShapePart> ReadShapeParts(const JsonCursor& parts) {
  return parts.Map(ReadShapePart);
}

void ReadWeapons(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Weapons", "SuperWeapon"});
  const JsonCursor list = root.Field("Weapons");
  content.Tables.WeaponDb.Data = list.Map([](const JsonCursor& weapon) {
    WeaponParams params = ReadWeapon(weapon);
    // None means "no weapon" to the enemies and the saved record; only the super weapon,
    // which stands outside the table, may carry it.
    if (!weapon.failed() && params.Type == WeaponType::None) {
      weapon.Field("Type").Fail("None is not a weapon of the table");
    }
    return params;
  });
  // The super weapon is read outside the list, so the duplicate check below does not see it and
  // its Type may match that of a table weapon.
  content.SuperWeapon = ReadWeapon(root.Field("SuperWeapon"));
  ExpectUniqueKeys(
      list, content.Tables.WeaponDb.Data, [](auto& w) { return w.Type; }, "Type");
  const auto& weapons = content.Tables.WeaponDb.Data;
  // The sink is shared by the whole file, so a fault in SuperWeapon also stops here, not just one
  // in the list.
  if (list.failed()) return;
  // The size test must come before the indexing below. With 9 weapons the last position is 8 and
  // entry 9 does not exist, so at least 10 are required. Inserting or removing a row above entry 9
  // changes which weapon is offered first.
  if (weapons.size() <= kFirstOfferedWeapon) {
    list.Fail("needs at least " + std::to_string(kFirstOfferedWeapon + 1) +
              " weapons (the first weapon offer shows entry " +
              std::to_string(kFirstOfferedWeapon) + ")");
  } else if (!weapons[kFirstOfferedWeapon].Rare) {
    list.Element(kFirstOfferedWeapon).Fail("the first offered weapon must be rare");
  } else if (!content.Tables.WeaponDb.Find(WeaponType::SafetyFoil)) {
    list.Fail("SafetyFoil, the weapon of a new player, is missing");
  }
}

void ReadSkins(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Skins", "PlayerSkin"});
  const JsonCursor list = root.Field("Skins");
  content.Tables.SkinDb.Data = list.Map(ReadSkin);
  ExpectUniqueKeys(
      list, content.Tables.SkinDb.Data, [](auto& s) { return s.Type; }, "Type");
  // Read after the table is filled, because the lookup below searches the skins of this same file.
  content.PlayerSkin = root.Get<SkinType>("PlayerSkin");
  if (!root.failed() && !content.Tables.SkinDb.Find(content.PlayerSkin)) {
    root.Field("PlayerSkin").Fail("no such body in Skins");
  }
}

void ReadHats(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Hats"});
  const JsonCursor list = root.Field("Hats");
  content.Tables.CosmeticDb.Data = list.Map(ReadHat);
  ExpectUniqueKeys(
      list, content.Tables.CosmeticDb.Data, [](auto& h) { return h.Type; }, "Type");
  // The hats table must contain a None row, whereas the weapons table refuses one.
  if (!list.failed() && !content.Tables.CosmeticDb.Find(HatTypes::None)) {
    list.Fail("the None hat, worn by a new player, is missing");
  }
}

}  // namespace game
