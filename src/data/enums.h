#pragma once

#include <cstdint>

// Every enumeration of the game. The integer values are part of the saved record and of the
// content files' meaning, so they are fixed here once and never renumbered; all of them run
// contiguously from 0, which the name tables in enum_names.h rely on.
namespace game {

enum class WeaponType : std::int32_t {
  None = 0,
  SafetyFoil = 1,
  FencingFoil = 2,
  Gladius = 3,
  Katana = 4,
  Cutlass = 5,
  ShortAxe = 6,
  HotDog = 7,
  Chainsaw = 8,
  SwordFish = 9,
  Balloon = 10,
  PoolNoodle = 11,
  GoofyHammer = 12,
  SpikedBat = 13,
  Cactus = 14,
  IcePick = 15,
};

enum class HatTypes : std::int32_t {
  None = 0,
  Viking = 1,
  Crown = 2,
  Cowboy = 3,
  Mustache = 4,
  Miner = 5,
  Tophat = 6,
  Jason = 7,
};

enum class SkinType : std::int32_t {
  Blob = 0,
  TallBlob = 1,
  Block = 2,
  Thumb = 3,
  Sneaky = 4,
  Blob2 = 5,
  Brute = 6,
};

enum class StageType : std::int32_t {
  Tutorial = 0,
  PowerUp = 1,
  Dungeon_Cell = 2,
  Dungeon_Hall = 3,
  Dungeon_Pit = 4,
  Dungeon_End = 5,
  Forest_Stage_1 = 6,
  Castle_1 = 7,
  Castle_2 = 8,
  Castle_3 = 9,
  Castle_4 = 10,
  Fort_1 = 11,
  Fort_2 = 12,
  Fort_3 = 13,
  Fort_4 = 14,
  Col_1 = 15,
  Col_2 = 16,
  Col_3 = 17,
  PVP = 18,
  Graveyard_1 = 19,
  Graveyard_2 = 20,
  Graveyard_3 = 21,
  Graveyard_4 = 22,
};

enum class PowerUpTypes : std::int32_t {
  Healing = 0,
  Damage = 1,
  GrowWeapon = 2,
  GoldDigger = 3,
  HeartDrop = 4,
  HeartHeal = 5,
  PiercingDamage = 6,
  BigHead = 7,
  DisarmChance = 8,
  Armor = 9,
};

enum class SpawnArea : std::int32_t {
  Starting = 0,
  Right = 1,
  Left = 2,
};

enum class MissionType : std::int32_t {
  ENEMYKILLED = 0,
  CHAPTERCOMPLETE = 1,
  PVPCHALLENGE = 2,
  PVPPOPUP = 3,
  DEFLECTARROW = 4,
  BOUNCEBOMB = 5,
  BOMBKILL = 6,
  OPENCHEST = 7,
  UPGRADE = 8,
  UPGRADEDAMAGE = 9,
  UPGRADEHEALTH = 10,
  UPGRADEMONEY = 11,
  COLLECTHEART = 12,
  COMBO = 13,
  SUPERWEAPON = 14,
};

enum class UpgradeType : std::int32_t {
  Damage = 0,
  Health = 1,
  Money = 2,
};

// How a power-up card choice was opened.
enum class SelectionType : std::int32_t {
  Chapter = 0,
  Free = 1,
  Ad = 2,
};

enum class SoundType : std::int32_t {
  Clash = 0,
  Impact = 1,
  Explode = 2,
  Shoot = 3,
  Money = 4,
  Throw = 5,
  Heart = 6,
  Upgrade = 7,
  Button = 8,
  Win = 9,
  Lose = 10,
};

// Haptic presets.
enum class VibrateType : std::int32_t {
  Selection = 0,
  Light = 1,
  Medium = 2,
  Heavy = 3,
};

// Keys of the stored times; the value's name is the preference-store key.
enum class TimeStamp : std::int32_t {
  MISSIONEXPIREDTIME = 0,
  TICKETEXPIRE = 1,
};

// The two tabs of the customisation screen (UIPanelCustomize re-exports it under its own name).
enum class CustomizeContentTypes : std::int32_t {
  Weapons = 0,
  Hats = 1,
};

// The debug finger overlay's pictures (DebugFinger re-exports it under its own name).
enum class HandSprites : std::int32_t {
  Hand = 0,
  Pencil = 1,
};

}  // namespace game
