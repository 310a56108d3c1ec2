#pragma once

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/trace.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {

// The game booted into its first chapter's menu, with the run's outcome at hand.
class RunOutcomeTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }

  // Boots on the saved record as it stands (WriteSaveFile first for another one).
  void Boot() {
    harness.Boot();
    harness.Step();
  }
  GameManager& manager() { return GameManager::Instance(); }
  PlayerController& fighter() { return *manager().PlayerController; }
  EnemyController& AnEnemy() {
    return *harness.engine().activeScene().FindObjectOfType<EnemyController>();
  }
  // Holds one mission of each given catalogue entry.
  void HoldMissions(std::initializer_list<int> ids) {
    harness.save().PlayerMissionData.clear();
    for (int id : ids) harness.save().PlayerMissionData.push_back({id, 0, false, 0});
  }
  // The catalogue's first entry counting `type`.
  int MissionOf(MissionType type) {
    const auto& catalogue = MissionController::Instance().MissionData;
    for (const MissionData& entry : catalogue) {
      if (entry.missionType == type) return entry.missionID;
    }
    ADD_FAILURE() << "no mission counts type " << static_cast<int>(type);
    return 0;
  }
  int Progress(std::size_t held) { return harness.save().PlayerMissionData.at(held).Progress; }

  engine::Trace::Capture trace;
  test_support::GameHarness harness;
};

}  // namespace game
