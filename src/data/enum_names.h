#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/enums.h"

// Names of every enumeration value, in value order. Content files name values ("Katana"); the
// saved record stores their integers. Both directions go through these tables.
namespace game {

template <class E>
struct EnumNames;  // specialised below: a `kTypeName` and a `kValues` array indexed by value

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::kTypeName;
  EnumNames<E>::kValues;
};

// Also used by the content-only enumerations of template_params.h.
#define RIPOSTE_ENUM_NAMES(Type, ...)                                               \
  template <>                                                                       \
  struct EnumNames<Type> {                                                          \
    static constexpr std::string_view kTypeName = #Type;                            \
    static constexpr auto kValues = std::to_array<std::string_view>({__VA_ARGS__}); \
  }

RIPOSTE_ENUM_NAMES(WeaponType, "None", "SafetyFoil", "FencingFoil", "Gladius", "Katana", "Cutlass",
                   "ShortAxe", "HotDog", "Chainsaw", "SwordFish", "Balloon", "PoolNoodle",
                   "GoofyHammer", "SpikedBat", "Cactus", "IcePick");
RIPOSTE_ENUM_NAMES(HatTypes, "None", "Viking", "Crown", "Cowboy", "Mustache", "Miner", "Tophat",
                   "Jason");
RIPOSTE_ENUM_NAMES(SkinType, "Blob", "TallBlob", "Block", "Thumb", "Sneaky", "Blob2", "Brute");
RIPOSTE_ENUM_NAMES(StageType, "Tutorial", "PowerUp", "Dungeon_Cell", "Dungeon_Hall", "Dungeon_Pit",
                   "Dungeon_End", "Forest_Stage_1", "Castle_1", "Castle_2", "Castle_3", "Castle_4",
                   "Fort_1", "Fort_2", "Fort_3", "Fort_4", "Col_1", "Col_2", "Col_3", "PVP",
                   "Graveyard_1", "Graveyard_2", "Graveyard_3", "Graveyard_4");
RIPOSTE_ENUM_NAMES(PowerUpTypes, "Healing", "Damage", "GrowWeapon", "GoldDigger", "HeartDrop",
                   "HeartHeal", "PiercingDamage", "BigHead", "DisarmChance", "Armor");
RIPOSTE_ENUM_NAMES(SpawnArea, "Starting", "Right", "Left");
RIPOSTE_ENUM_NAMES(MissionType, "ENEMYKILLED", "CHAPTERCOMPLETE", "PVPCHALLENGE", "PVPPOPUP",
                   "DEFLECTARROW", "BOUNCEBOMB", "BOMBKILL", "OPENCHEST", "UPGRADE",
                   "UPGRADEDAMAGE", "UPGRADEHEALTH", "UPGRADEMONEY", "COLLECTHEART", "COMBO",
                   "SUPERWEAPON");
RIPOSTE_ENUM_NAMES(UpgradeType, "Damage", "Health", "Money");
RIPOSTE_ENUM_NAMES(SelectionType, "Chapter", "Free", "Ad");
RIPOSTE_ENUM_NAMES(SoundType, "Clash", "Impact", "Explode", "Shoot", "Money", "Throw", "Heart",
                   "Upgrade", "Button", "Win", "Lose");
RIPOSTE_ENUM_NAMES(VibrateType, "Selection", "Light", "Medium", "Heavy");
RIPOSTE_ENUM_NAMES(TimeStamp, "MISSIONEXPIREDTIME", "TICKETEXPIRE");
RIPOSTE_ENUM_NAMES(CustomizeContentTypes, "Weapons", "Hats");
RIPOSTE_ENUM_NAMES(HandSprites, "Hand", "Pencil");

template <NamedEnum E>
constexpr int EnumCount() {
  return static_cast<int>(EnumNames<E>::kValues.size());
}

// True when `value` is one of the enumeration's declared values (saved files may hold others).
template <NamedEnum E>
constexpr bool IsDeclared(E value) {
  const auto raw = static_cast<std::int64_t>(value);
  return raw >= 0 && raw < EnumCount<E>();
}

// The value's name; "?" for an undeclared value.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  return IsDeclared(value) ? EnumNames<E>::kValues[static_cast<std::size_t>(value)]
                           : std::string_view("?");
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < EnumNames<E>::kValues.size(); ++i) {
    if (EnumNames<E>::kValues[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace game
