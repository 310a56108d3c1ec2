#pragma once

#include "core/state.h"

namespace game {

// The title screen with the fighter standing on the first stage; a press on the open play area
// starts play.
class MenuState final : public State {
 public:
  const char* Name() const override { return "MenuState"; }
  engine::Routine EnterState() override;
  engine::Routine ExitState() override;
  void UpdateState() override;
};

// A chapter or a duel in play.
class GameState final : public State {
 public:
  const char* Name() const override { return "GameState"; }
  engine::Routine EnterState() override;
  engine::Routine ExitState() override;
  void UpdateState() override {}
};

// The pause after a win or a loss, then the win or lose screen.
class EndState final : public State {
 public:
  const char* Name() const override { return "EndState"; }
  static constexpr double kScreenDelaySeconds = 2.5;

  engine::Routine EnterState() override;
  engine::Routine ExitState() override;
  void UpdateState() override {}
};

}  // namespace game
