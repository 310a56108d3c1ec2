#pragma once
// The whole game, headless, in a chapter's first section with every enemy struck down but those
// of one kind, so only that kind's missiles come at the fighter.

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"

namespace test_support {

template <class Kind>
class LoneEnemyInPlay : public ::testing::Test {
 protected:
  // Taps into `chapter`'s first section and, once an enemy of the kind is on stage, strikes down
  // every other.
  void StartAlone(int chapter) {
    TapIntoPlay(harness_, SaveAtSection(chapter, 0));
    ASSERT_TRUE(harness_.StepUntil([&] { return Scene().template FindObjectOfType<Kind>(); }, 10));
    for (game::EnemyController* enemy :
         Scene().template FindObjectsOfType<game::EnemyController>()) {
      if (!dynamic_cast<Kind*>(enemy)) enemy->TakeDamage(enemy->CurrentHealth);
    }
    fighter_ = game::GameManager::Instance().PlayerController.get();
    ASSERT_NE(fighter_, nullptr);
  }

  engine::Scene& Scene() { return harness_.engine().activeScene(); }

  engine::Trace::Capture trace_;
  GameHarness harness_;
  game::PlayerController* fighter_ = nullptr;
};

}  // namespace test_support
