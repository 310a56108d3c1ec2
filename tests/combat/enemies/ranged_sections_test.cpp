// The whole game, headless, in the sections where archers, bombers and flyers first come: an idle
// fighter is hurt by each kind and loses, and a fighter that strikes every enemy down as it comes
// clears the section, flyers included.
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"
#include "support/traced_lines.h"

namespace game {
namespace {

struct SectionCase {
  int chapter;
  int section;
  const char* by;  // the source the trace names when this kind hurts the fighter
  // A flyer strikes as the fighter's body enters its reach, and an idle fighter's never leaves it.
  bool idleFighterLoses;
};

class RangedSectionTest : public ::testing::TestWithParam<SectionCase> {
 protected:
  void StartSection() {
    test_support::TapIntoPlay(harness_,
                              test_support::SaveAtSection(GetParam().chapter, GetParam().section));
    ASSERT_TRUE(GameManager::Instance().LevelStarted);
  }

  engine::Trace::Capture trace_;
  test_support::GameHarness harness_;
};

TEST_P(RangedSectionTest, AnIdleFighterIsHurtByTheKind) {
  StartSection();
  const PlayerController& fighter = *GameManager::Instance().PlayerController;
  EXPECT_TRUE(
      harness_.StepUntil([&] { return test_support::BlowsBy(trace_, GetParam().by) > 0; }, 30.0))
      << GetParam().by;
  if (GetParam().idleFighterLoses) {
    EXPECT_TRUE(harness_.StepUntil([&] { return fighter.IsDead; }, 90.0));
  }
}

TEST_P(RangedSectionTest, StrikingEveryEnemyDownAsItComesClearsTheSection) {
  StartSection();
  GameManager& manager = GameManager::Instance();
  const int section = manager.CurrentSection;
  const bool cleared = harness_.StepUntil(
      [&] {
        for (EnemyController* enemy :
             harness_.engine().activeScene().FindObjectsOfType<EnemyController>()) {
          if (!enemy->IsDead && enemy->CurrentHealth > 0) enemy->TakeDamage(enemy->CurrentHealth);
        }
        return manager.CurrentSection > section;
      },
      60.0);
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(manager.PlayerController->IsDead);
}

INSTANTIATE_TEST_SUITE_P(FirstMeetings, RangedSectionTest,
                         ::testing::Values(SectionCase{1, 0, "arrow", true},
                                           SectionCase{3, 0, "bomb", true},
                                           SectionCase{1, 1, "flyer", false}),
                         [](const auto& info) { return std::string(info.param.by); });

}  // namespace
}  // namespace game
