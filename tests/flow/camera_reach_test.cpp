// The camera stops framing a member that strays a long stage's width from the fighter: a body
// falling out of the world. A body flung by its killing blow, the farthest anything in play
// goes while it is a member, stays well within that and is framed until the level flow lets it
// go.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_flying.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/camera/camera_target_group.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace game {
namespace {

struct FlungCase {
  const char* name;
  const char* record;
  bool flyer;  // a bat's death spins it off upward, farther than a walker goes
};

class CameraReach : public ::testing::TestWithParam<FlungCase> {
 protected:
  EnemyController* ANearEnemy(bool flyer) {
    for (EnemyController* enemy :
         harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
      const bool flies = dynamic_cast<EnemyFlying*>(enemy) != nullptr;
      if (!enemy->IsDead && enemy->AddedToCamera && flies == flyer) return enemy;
    }
    return nullptr;
  }

  test_support::GameHarness harness;
};

TEST_P(CameraReach, ABodyFlungByItsKillingBlowIsFramedUntilItIsLetGo) {
  test_support::TapIntoPlay(harness, GetParam().record);
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(harness.StepUntil([&] { return manager.LevelStarted; }, 1.0));
  EnemyController* enemy = nullptr;
  ASSERT_TRUE(harness.StepUntil([&] { return (enemy = ANearEnemy(GetParam().flyer)); }, 15.0));
  const engine::CameraTargetGroup& group = *manager.CameraController->TargetGroup;
  const engine::Transform& fighter = manager.PlayerController->transform();
  const engine::Transform& body = enemy->transform();

  enemy->TakeDamage(enemy->CurrentHealth);
  ASSERT_TRUE(enemy->IsDead);
  float farthest = 0;
  int framesAMember = 0;
  for (int frame = 0; frame < 120 && group.FindMember(body) >= 0; ++frame, ++framesAMember) {
    const auto* member = group.member(group.FindMember(body));
    farthest = std::max(farthest, glm::distance(body.position(), fighter.position()));
    EXPECT_TRUE(group.Framed(*member)) << "frame " << frame;
    harness.Step();
  }
  EXPECT_LT(group.FindMember(body), 0) << "let go within two seconds";
  EXPECT_GT(framesAMember, 20);
  EXPECT_LT(farthest, group.leash * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CameraReach,
    ::testing::Values(FlungCase{"Swordsman", test_support::kFirstSwordsmanRecord, false},
                      FlungCase{"Bat",
                                R"({"LaunchCount":3,"CurrentLevel":1,"CurrentSection":1,)"
                                R"("TotalLevel":5,"BestChapter":1})",
                                true}),
    [](const ::testing::TestParamInfo<FlungCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
