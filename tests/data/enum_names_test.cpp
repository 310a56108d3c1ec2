/*
 * Pins the integers and names of the game's enumerations, and the conversions between the two. A
 * helper takes the last value of an enumeration and checks its integer, the count and the way from
 * each value to its name and back. The tests pass their enumerations through it, then probe values
 * in the middle and inputs outside the declared range.
 */
#include "data/enum_names.h"

#include <gtest/gtest.h>

#include "data/template_params.h"

namespace game {
namespace {

// The last value of each enumeration and its name: a missing or extra name shifts every later
// one, which this catches, and the integers are what saved files hold.
template <NamedEnum E>
void ExpectLastValue(E last, int value, std::string_view name) {
  SCOPED_TRACE(std::string(EnumNames<E>::kTypeName));
  EXPECT_EQ(static_cast<int>(last), value);
  // Values run from zero without gaps, so the count is one more than the last: IcePick is 15 and
  // WeaponType counts 16.
  EXPECT_EQ(EnumCount<E>(), value + 1);
  EXPECT_EQ(EnumName(last), name);
  // Two values sharing a name would fail here, since parsing that name can give back only one of
  // them.
  for (int i = 0; i < EnumCount<E>(); ++i) {
    EXPECT_EQ(ParseEnum<E>(EnumName(static_cast<E>(i))), static_cast<E>(i));
  }
}

TEST(EnumNames, EveryEnumerationHasItsFixedValuesAndNames) {
  ExpectLastValue(WeaponType::IcePick, 15, "IcePick");
  ExpectLastValue(HatTypes::Jason, 7, "Jason");
  ExpectLastValue(SkinType::Brute, 6, "Brute");
  ExpectLastValue(StageType::Graveyard_4, 22, "Graveyard_4");
  ExpectLastValue(PowerUpTypes::Armor, 9, "Armor");
  ExpectLastValue(SpawnArea::Left, 2, "Left");
  ExpectLastValue(MissionType::SUPERWEAPON, 14, "SUPERWEAPON");
  ExpectLastValue(UpgradeType::Money, 2, "Money");
  ExpectLastValue(SelectionType::Ad, 2, "Ad");
  ExpectLastValue(SoundType::Lose, 10, "Lose");
  ExpectLastValue(VibrateType::Heavy, 3, "Heavy");
  ExpectLastValue(TimeStamp::TICKETEXPIRE, 1, "TICKETEXPIRE");
  ExpectLastValue(CustomizeContentTypes::Hats, 1, "Hats");
  ExpectLastValue(HandSprites::Pencil, 1, "Pencil");
  ExpectLastValue(StageTheme::Graveyard, 5, "Graveyard");
  ExpectLastValue(EnemyKind::Flyer, 3, "Flyer");
  ExpectLastValue(PrimitiveShape::Cone, 4, "Cone");
}

// Two values swapped in the middle would leave the last one and the count as they were, so a few
// are pinned by number.
TEST(EnumNames, ValuesInTheMiddleKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(WeaponType::SwordFish), 9);
  EXPECT_EQ(EnumName(StageType::PVP), "PVP");
  EXPECT_EQ(static_cast<int>(StageType::PVP), 18);
  EXPECT_EQ(EnumName(MissionType::OPENCHEST), "OPENCHEST");
  EXPECT_EQ(static_cast<int>(MissionType::OPENCHEST), 7);
  EXPECT_EQ(EnumName(SoundType::Money), "Money");
  EXPECT_EQ(static_cast<int>(SoundType::Money), 4);
}

TEST(EnumNames, UnknownNamesAndUndeclaredValuesAreRecognised) {
  EXPECT_FALSE(ParseEnum<StageType>("Dungeon_cell").has_value());
  EXPECT_FALSE(ParseEnum<WeaponType>("").has_value());
  // 16 is the first integer past IcePick; -1 below covers the other end.
  EXPECT_FALSE(IsDeclared(static_cast<WeaponType>(16)));
  EXPECT_FALSE(IsDeclared(static_cast<HatTypes>(-1)));
  EXPECT_EQ(EnumName(static_cast<HatTypes>(99)), "?");
}

}  // namespace
}  // namespace game
