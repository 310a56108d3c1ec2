// The whole game, headless: a player who drags purposefully at a standing swordsman within
// reach hits it at once and cuts it down in a few seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace game {
namespace {

struct Finger {
  bool down = false;
  glm::vec2 at{0, 0};
};

// Strokes at the enemy (to the right): in towards it, then chops down and up while leaning in,
// lifting the finger between strokes.
Finger InAndChop(int frame) {
  const int s = frame % 70;
  if (s >= 66) return {};
  const float in = static_cast<float>(std::min(s, 10)) * 10;
  const float lean = s > 10 ? static_cast<float>(s - 10) : 0;
  const float chop = s > 10 ? ((s / 8) % 2 ? -60.0f : 60.0f) * static_cast<float>(s % 8) / 8 : 0;
  return {true, {200 + in + lean, 330 + chop}};
}

// Side to side across the screen at one height.
Finger Sweep(int frame) {
  const int s = frame % 60;
  if (s >= 56) return {};
  return {true, {270 + 120 * std::sin(static_cast<float>(s) * 0.25f), 330}};
}

struct Case {
  const char* name;
  Finger (*finger)(int);
  float gap;  // between the fighters' centres
  double firstHitWithin;
  double killWithin;  // 0: not asked
};

class PurposefulDragTest : public ::testing::TestWithParam<Case> {};

TEST_P(PurposefulDragTest, HitsAStandingSwordsmanSoonAndCutsItDown) {
  const Case& drag = GetParam();
  test_support::GameHarness harness;
  harness.WriteSaveFile(
      R"({"LaunchCount":3,"CurrentLevel":0,"CurrentSection":1,"TotalLevel":4,"BestChapter":1})");
  harness.Boot();
  harness.Step(3);
  harness.Tap({270, 330});
  harness.Step(2);
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyStandard>();
  PlayerController* fighter = GameManager::Instance().PlayerController.get();
  ASSERT_TRUE(enemy && fighter);
  enemy->EnemyMovement->SetEnabled(false);  // it stands where it is put
  glm::vec3 at = enemy->transform().position();
  at.x = fighter->transform().position().x + drag.gap;
  enemy->transform().SetPosition(at);
  harness.Step();
  ASSERT_EQ(enemy->CurrentHealth, 30);

  double firstHit = -1;
  double kill = -1;
  const double limit = std::max(drag.firstHitWithin, drag.killWithin);
  bool wasDown = false;
  for (int frame = 0; frame * test_support::GameHarness::kFrameSeconds < limit; ++frame) {
    const Finger finger = drag.finger(frame);
    if (finger.down && !wasDown) harness.Press(finger.at);
    if (finger.down && wasDown) harness.Move(finger.at);
    if (!finger.down && wasDown) harness.Release();
    wasDown = finger.down;
    harness.Step();
    const double now = frame * test_support::GameHarness::kFrameSeconds;
    if (firstHit < 0 && enemy->CurrentHealth < 30) firstHit = now;
    if (enemy->IsDead) {
      kill = now;
      break;
    }
  }
  ASSERT_GE(firstHit, 0.0) << "never hit";
  EXPECT_LE(firstHit, drag.firstHitWithin);
  if (drag.killWithin > 0) {
    ASSERT_GE(kill, 0.0) << "not killed";
    EXPECT_LE(kill, drag.killWithin);
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, PurposefulDragTest,
                         ::testing::Values(Case{"InAndChopClose", InAndChop, 2, 1.5, 5},
                                           Case{"InAndChopFurther", InAndChop, 3, 1.5, 5},
                                           Case{"SweepClose", Sweep, 2, 1.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
