#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/trace.h"
#include "platform/ui/text.h"
#include "progression/power_up_button.h"
#include "progression/power_up_ui.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_panel_game.h"

namespace game {

// The whole game with its power-up card screen at hand: a room entered by resuming there, or
// reached by fighting, and the screen's parts as a player sees them.
class PowerUpRoomFixture : public ::testing::Test {
 protected:
  static constexpr int kFirstRoom = 3;  // in the first chapter, after three fights

  GameManager& manager() { return GameManager::Instance(); }
  PowerUpUI& screen() { return *UIPanelGame::Instance()->PowerUpUI; }
  PowerUpButton& card(int slot) { return *screen().PowerUpButtons[static_cast<std::size_t>(slot)]; }
  bool ScreenShown() { return screen().gameObject().activeSelf(); }
  // Empty while the button is hidden.
  std::string Caption() {
    auto* text = screen().ContinueButton->gameObject().GetComponentInChildren<engine::Text>();
    return text ? text->text : "";
  }
  int Raised(const std::string& name) {
    const auto events = trace.events();
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }

  // A relaunch of a player whose last cleared section leads into the first room.
  void ResumeInTheRoom() {
    harness.Boot("Splash");
    harness.save().CurrentSection = kFirstRoom;
    harness.engine().scenes().Load("GameScene");
    harness.Step();
  }
  // Takes a free card with a tap and waits for the advert selection.
  void TakeAFreeCard(int slot = 1) {
    ASSERT_TRUE(harness.StepUntil([&] { return ScreenShown(); }, 2.0));
    harness.StepSeconds(0.5);  // the cards' entrance
    ASSERT_TRUE(harness.ClickButton("PowerUpCard" + std::to_string(slot)));
    ASSERT_TRUE(harness.StepUntil([&] { return screen().CurrentType == SelectionType::Ad; }, 3.0));
  }
  // Kills every enemy of the current section through its damage, as the weapon would, waiting
  // for the scheduled ones to arrive; false if the section is not cleared within 30 s.
  bool DefeatSection() {
    const int section = manager().CurrentSection;
    return harness.StepUntil([&] {
      for (EnemyController* enemy :
           harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
        if (!enemy->IsDead) enemy->TakeDamage(std::max(1, enemy->CurrentHealth));
      }
      return manager().CurrentSection != section;
    });
  }

  engine::Trace::Capture trace;
  test_support::GameHarness harness;
};

}  // namespace game
