// The missions' counting: reported events reach every held mission of their type, and only those.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"

namespace game {
namespace {

class MissionControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveMgr::SaveData = SaveData{};
    engine_.scenes().Register("Missions", [this](engine::Scene& scene) {
      missions_ = &scene.CreateObject("MissionController").AddComponent<MissionController>();
      missions_->MissionData = {{0, "KILL", 10, MissionType::ENEMYKILLED},
                                {1, "DEFLECT", 5, MissionType::DEFLECTARROW},
                                {2, "BOUNCE", 3, MissionType::BOUNCEBOMB},
                                {3, "DEFLECT MORE", 20, MissionType::DEFLECTARROW}};
    });
    engine_.scenes().Load("Missions");
    engine_.Tick(1.0 / 60.0);
  }
  std::vector<PlayerMissionData>& Held() { return SaveMgr::SaveData->PlayerMissionData; }

  engine::Engine engine_;
  MissionController* missions_ = nullptr;
};

TEST_F(MissionControllerTest, AddsToEveryHeldMissionOfTheTypeClaimedOrNot) {
  Held() = {{.Id = 1, .Progress = 2}, {.Id = 2}, {.Id = 3, .Progress = 7, .Claimed = true}};
  missions_->AddProgress(MissionType::DEFLECTARROW, 1);
  EXPECT_EQ(Held()[0].Progress, 3);
  EXPECT_EQ(Held()[1].Progress, 0);
  EXPECT_EQ(Held()[2].Progress, 8);
}

TEST_F(MissionControllerTest, SetsEveryHeldMissionOfTheType) {
  Held() = {{.Id = 0, .Progress = 9}, {.Id = 2, .Progress = 4}};
  missions_->SetProgress(MissionType::BOUNCEBOMB, 1);
  EXPECT_EQ(Held()[0].Progress, 9);
  EXPECT_EQ(Held()[1].Progress, 1);
}

TEST_F(MissionControllerTest, AHeldIdOutsideTheCatalogueCountsNothing) {
  Held() = {{.Id = 4}, {.Id = -1}, {.Id = 1}};
  missions_->AddProgress(MissionType::DEFLECTARROW, 1);
  EXPECT_EQ(Held()[0].Progress, 0);
  EXPECT_EQ(Held()[1].Progress, 0);
  EXPECT_EQ(Held()[2].Progress, 1);
}

}  // namespace
}  // namespace game
