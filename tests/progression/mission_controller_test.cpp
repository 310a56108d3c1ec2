/*
 * Tests how MissionController counts progress, using a bare engine with one registered scene
 * instead of the whole game. Each test puts its own held missions into the static save data, calls
 * AddProgress or SetProgress with a type, and reads the counts back.
 */
#include "progression/mission_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "save/save_mgr.h"

namespace game {
namespace {

class MissionControllerTest : public ::testing::Test {
 protected:
  MissionControllerTest() {
    // The save data is static: it is filled before the scene creates the controller and reset by
    // the destructor, so nothing leaks into the next test.
    SaveMgr::SaveData = SaveData{};
    engine.scenes().Register("Missions", [this](engine::Scene& scene) {
      controller = &scene.CreateObject("MissionController").AddComponent<MissionController>();
    });
    engine.scenes().Load("Missions");
    controller->MissionData = {{0, "KILL", 5, MissionType::ENEMYKILLED},
                               {1, "COMBO", 10, MissionType::COMBO},
                               {2, "KILL MORE", 20, MissionType::ENEMYKILLED}};
  }
  ~MissionControllerTest() override { SaveMgr::SaveData.reset(); }

  std::vector<PlayerMissionData>& held() { return SaveMgr::SaveData->PlayerMissionData; }

  engine::Engine engine;
  MissionController* controller = nullptr;
};

TEST_F(MissionControllerTest, ProgressCountsOnEveryHeldMissionOfTheTypeClaimedOrNot) {
  // Held missions list id, progress, claimed and reward. Two kills take 4 to 6 and 19 to 21, while
  // the combo mission stays at 0.
  held() = {{0, 4, true, 100}, {1, 0, false, 150}, {2, 19, false, 250}};
  controller->AddProgress(MissionType::ENEMYKILLED, 1);
  controller->AddProgress(MissionType::ENEMYKILLED, 1);
  EXPECT_EQ(held()[0].Progress, 6);  // past the requirement: counting goes on
  EXPECT_EQ(held()[1].Progress, 0);
  EXPECT_EQ(held()[2].Progress, 21);
}

TEST_F(MissionControllerTest, SetProgressReplacesTheCountOfTheTypeOnly) {
  // Held in another order than the definitions, so matching by position would change the wrong
  // mission.
  held() = {{1, 12, false, 0}, {0, 3, false, 0}};
  controller->SetProgress(MissionType::COMBO, 1);
  EXPECT_EQ(held()[0].Progress, 1);
  EXPECT_EQ(held()[1].Progress, 3);
}

TEST_F(MissionControllerTest, AHeldMissionNamingNoDefinitionCountsNothing) {
  // Ids 7 and -1 miss the three definitions on either side. The valid mission comes last, which
  // shows that the unknown ones are skipped without ending the count.
  held() = {{7, 2, false, 0}, {-1, 2, false, 0}, {0, 2, false, 0}};
  controller->AddProgress(MissionType::ENEMYKILLED, 1);
  EXPECT_EQ(held()[0].Progress, 2);
  EXPECT_EQ(held()[1].Progress, 2);
  EXPECT_EQ(held()[2].Progress, 3);
}

}  // namespace
}  // namespace game
