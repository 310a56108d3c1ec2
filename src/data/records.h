#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "data/enums.h"

// The plain records that authored data and the saved record are made of.
namespace game {

// RGBA, each channel in [0, 1].
using Color = glm::vec4;

// One scheduled enemy of a section.
struct EnemyData {
  std::string Template;  // name of an enemy template (enemies.json)
  // Wait before this enemy is spawned, counted from the previous scheduled spawn, or from the
  // section's start for the second enemy; never used for the first enemy.
  float SpawnTime = 0;
  game::SpawnArea SpawnArea = game::SpawnArea::Starting;
};

struct Section {
  StageType Stage = StageType::Tutorial;
  std::vector<EnemyData> Enemies;  // empty for a PowerUp stage
};

// One chapter.
struct LevelData {
  std::string SkyMaterial;  // a theme's sky; empty leaves the scene's sky as it is
  std::vector<Section> Sections;
};

struct PowerUpData {
  PowerUpTypes Type = PowerUpTypes::Healing;
  std::string Name;
  std::string Description;
  std::string Sprite;  // icon name
  game::Color Color{1, 1, 1, 1};
};

struct RecordedAttackData {
  std::vector<glm::vec3> Positions;  // weapon path in the enemy root's local space
  float TimeToComplete = 1;          // seconds per pass
};

struct MissionData {
  int missionID = 0;  // equals the entry's position in the catalogue
  std::string missionRules;
  int requirementNum = 1;
  MissionType missionType = MissionType::ENEMYKILLED;
};

// A held mission, stored in the saved record.
struct PlayerMissionData {
  int Id = 0;
  int Progress = 0;
  bool Claimed = false;
  int Reward = 0;

  friend bool operator==(const PlayerMissionData&, const PlayerMissionData&) = default;
};

}  // namespace game
